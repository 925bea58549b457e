-- diradez_is_valid in a CHECK constraint refuses a wrong number, by INSERT and by COPY, and
-- lets NULL through as every CHECK does.
CREATE TABLE customer (id text CHECK (diradez_is_valid(id, 'any')));
INSERT INTO customer VALUES ('A123456789'), ('A800000014'), ('AB12345677'), (NULL);
INSERT INTO customer VALUES ('A123456788');
INSERT INTO customer VALUES ('A123456789'), ('AC12345678');
COPY customer FROM STDIN;
F131104093
AC12345678
\.
COPY customer FROM STDIN;
F131104093
\.
SELECT id FROM customer ORDER BY id NULLS LAST;

-- The desktop check refuses the resident certificates of the earlier layout.
CREATE TABLE desktop_only (id text CHECK (diradez_is_valid(id, kind => 'desktop')));
INSERT INTO desktop_only VALUES ('AB12345677');

-- An index on the expression serves a data-quality query.
CREATE INDEX customer_valid ON customer (diradez_is_valid(id, 'national'));
SELECT diradez_is_valid(id, 'national') AS national, count(*) FROM customer GROUP BY 1 ORDER BY 1;

-- A constraint over a kind column: a NULL kind is refused, not taken as a pass.
CREATE TABLE tagged (id text, id_kind text, CHECK (diradez_is_valid(id, id_kind)));
INSERT INTO tagged VALUES ('A123456789', 'national'), ('AB12345677', 'resident-old'), (NULL, 'any');
INSERT INTO tagged VALUES ('garbage', NULL);
SELECT * FROM tagged ORDER BY id NULLS LAST;
