-- ALTER EXTENSION diradez UPDATE takes a database of the previous version, with a constraint,
-- an index and data that use the functions, to the new one; the functions are then declared
-- exactly as a new install declares them.
CREATE DATABASE diradez_previous;
CREATE DATABASE diradez_new;
\set declared 'SELECT string_agg(pg_get_functiondef(p.oid) || coalesce(obj_description(p.oid, \'pg_proc\'), \'(no comment)\'), E\'\\n\' ORDER BY p.proname) FROM pg_proc p JOIN pg_depend d ON d.objid = p.oid AND d.classid = \'pg_proc\'::regclass JOIN pg_extension e ON d.refobjid = e.oid WHERE e.extname = \'diradez\''

\c diradez_new
CREATE EXTENSION diradez;
:declared \gset new_

\c diradez_previous
SELECT source, target, path FROM pg_extension_update_paths('diradez') WHERE path IS NOT NULL ORDER BY 1, 2;
CREATE EXTENSION diradez VERSION '1.51';
CREATE TABLE customer (id text NOT NULL, id_kind text, CHECK (diradez_is_valid(id, id_kind)));
CREATE INDEX customer_national ON customer (diradez_is_valid(id, 'national'));
INSERT INTO customer VALUES ('A123456789', 'national'), ('AB12345677', 'resident-old');
-- The previous version let a NULL kind through.
INSERT INTO customer VALUES ('garbage', NULL);

ALTER EXTENSION diradez UPDATE;
SELECT e.extversion = a.default_version AS updated
FROM pg_extension e JOIN pg_available_extensions a ON a.name = e.extname WHERE e.extname = 'diradez';
:declared \gset previous_
SELECT :'previous_string_agg' = :'new_string_agg' AS declared_as_new_install;

-- The data stay, the index serves, and the constraint now refuses a NULL kind.
SELECT id, id_kind FROM customer ORDER BY id;
SET enable_seqscan = off;
SELECT count(*) FROM customer WHERE diradez_is_valid(id, 'national');
RESET enable_seqscan;
INSERT INTO customer VALUES ('garbage2', NULL);
INSERT INTO customer VALUES ('F131104093', 'national');
INSERT INTO customer VALUES ('F131104094', 'national');
SELECT count(*) FROM customer;
