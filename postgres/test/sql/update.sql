-- ALTER EXTENSION diradez UPDATE takes a database of the previous version, whose stored objects
-- all name the kind they check, to the new one; the functions are then declared exactly as a new
-- install declares them. A database with a stored call that leaves the kind out (its default
-- changes from desktop to any), or with an object that depends on diradez_check (which the update
-- drops and creates again), is refused, naming each such object, and stays as it was.
CREATE DATABASE diradez_previous;
CREATE DATABASE diradez_new;
CREATE DATABASE diradez_kindless;
CREATE DATABASE diradez_everywhere;
\set declared 'SELECT string_agg(pg_get_functiondef(p.oid) || coalesce(obj_description(p.oid, \'pg_proc\'), \'(no comment)\'), E\'\\n\' ORDER BY p.proname) FROM pg_proc p JOIN pg_depend d ON d.objid = p.oid AND d.classid = \'pg_proc\'::regclass JOIN pg_extension e ON d.refobjid = e.oid WHERE e.extname = \'diradez\''
\set version 'SELECT extversion FROM pg_extension WHERE extname = \'diradez\''
-- A refused update is shown without the line of the script that refused it.
\set SHOW_CONTEXT never

\c diradez_new
CREATE EXTENSION diradez;
:declared \gset new_

\c diradez_previous
SELECT source, target, path FROM pg_extension_update_paths('diradez') WHERE path IS NOT NULL ORDER BY 1, 2;
CREATE EXTENSION diradez VERSION '1.51';
CREATE TABLE customer (id text NOT NULL, id_kind text, CHECK (diradez_is_valid(id, id_kind)));
CREATE INDEX customer_national ON customer (diradez_is_valid(id, 'national'));
CREATE VIEW resident_customer AS SELECT id FROM customer WHERE diradez_is_valid(kind => 'resident', id => id);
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
SELECT id FROM resident_customer;

-- A constraint and an index that leave the kind out: the update is refused, naming both, and the
-- database keeps 1.51 and its answers (A300000005 passes the desktop check only).
\c diradez_kindless
CREATE EXTENSION diradez VERSION '1.51';
CREATE TABLE customer (id text CHECK (diradez_is_valid(id)));
CREATE INDEX customer_verdict ON customer (((diradez_check(id)).verdict));
INSERT INTO customer VALUES ('A123456789'), ('A300000005');
ALTER EXTENSION diradez UPDATE;
:version;
SELECT diradez_is_valid('A300000005') AS desktop_by_default;

-- With kind => 'desktop' written in each (the index is made again after the update, as the
-- refusal advises for what depends on diradez_check), the update goes through and the answers
-- are those of 1.51.
ALTER TABLE customer DROP CONSTRAINT customer_id_check, ADD CHECK (diradez_is_valid(id, kind => 'desktop'));
DROP INDEX customer_verdict;
ALTER EXTENSION diradez UPDATE;
:version;
CREATE INDEX customer_verdict ON customer (((diradez_check(id, kind => 'desktop')).verdict));
INSERT INTO customer VALUES ('F300000000');
INSERT INTO customer VALUES ('AB12345677');
SET enable_seqscan = off;
SELECT id FROM customer WHERE (diradez_check(id, kind => 'desktop')).verdict = 'correct' ORDER BY id;
RESET enable_seqscan;

-- Every kind of stored object that can hold a call: each one that leaves the kind out (by
-- position or by name) is named, and none that gives it unless it depends on diradez_check;
-- privileges revoked on diradez_check are named too.
\c diradez_everywhere
CREATE EXTENSION diradez VERSION '1.51';
CREATE TABLE t (id text, k text,
    d boolean DEFAULT diradez_is_valid('A123456789'),
    g boolean GENERATED ALWAYS AS (diradez_is_valid(id => id)) STORED,
    named boolean GENERATED ALWAYS AS (diradez_is_valid(kind => 'any', id => id)) STORED,
    CONSTRAINT positional CHECK (diradez_is_valid(id, k)));
CREATE INDEX t_predicate ON t (id) WHERE diradez_is_valid(id);
CREATE INDEX t_named ON t (diradez_is_valid(id, kind => 'national'));
CREATE VIEW v AS SELECT c.verdict FROM t, LATERAL diradez_check(id, explain => true) AS c;
CREATE VIEW v_kind AS SELECT (diradez_check(id, 'any', explain => true)).verdict FROM t;
CREATE MATERIALIZED VIEW mv AS
WITH valid AS (SELECT id FROM t WHERE EXISTS (SELECT FROM t AS u WHERE diradez_is_valid(u.id))) SELECT * FROM valid;
CREATE TABLE log (id text);
CREATE RULE r AS ON UPDATE TO t WHERE diradez_is_valid(NEW.id) DO ALSO INSERT INTO log VALUES (NEW.id);
CREATE FUNCTION keep() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RETURN NEW; END$$;
CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW WHEN (diradez_is_valid(NEW.id)) EXECUTE FUNCTION keep();
ALTER TABLE t ENABLE ROW LEVEL SECURITY;
CREATE POLICY p ON t USING (true) WITH CHECK (diradez_is_valid(id));
CREATE STATISTICS s ON (diradez_is_valid(id)), k FROM t;
CREATE DOMAIN good_id AS text CHECK (diradez_is_valid(VALUE));
CREATE DOMAIN valid_flag AS boolean DEFAULT diradez_is_valid('A123456789');
CREATE FUNCTION body(id text) RETURNS boolean LANGUAGE sql BEGIN ATOMIC SELECT 1; SELECT diradez_is_valid(id); END;
CREATE FUNCTION parameter_default(valid boolean DEFAULT diradez_is_valid('A123456789')) RETURNS boolean
LANGUAGE sql RETURN valid;
CREATE TABLE parted (id text) PARTITION BY LIST (diradez_is_valid(id));
REVOKE EXECUTE ON FUNCTION diradez_check FROM PUBLIC;
ALTER EXTENSION diradez UPDATE;
:version;
