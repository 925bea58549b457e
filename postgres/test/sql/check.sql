-- diradez_check and diradez_is_valid give diradez-cli's answers: for every kind, with and
-- without explain, each text's row equals the fields of its line of
-- `diradez-cli check --format json [--kind K] [--explain]`, a field the line lacks being NULL.
\set texts `cat "$PG_ABS_BUILDDIR/texts.txt"`
\set answers `cd "$PG_ABS_BUILDDIR" && for kind in desktop national resident-new resident-old resident any business-number business-number-legacy mobile-barcode donation-code citizen-certificate; do for explain in '' --explain; do "$DIRADEZ_CLI" check --format json --kind $kind $explain < texts.txt | sed "s/^/$kind\t${explain:+true}\t/"; done; done`

CREATE TABLE texts AS
SELECT line, id FROM regexp_split_to_table(:'texts', E'\n') WITH ORDINALITY AS t (id, line);

CREATE TABLE answers AS
SELECT kind, explain, row_number() OVER (PARTITION BY kind, explain ORDER BY n) AS line, fields
FROM (SELECT split_part(a, E'\t', 1) AS kind, split_part(a, E'\t', 2) = 'true' AS explain,
             split_part(a, E'\t', 3)::jsonb AS fields, n
      FROM regexp_split_to_table(:'answers', E'\n') WITH ORDINALITY AS t (a, n)) AS split;

CREATE VIEW compared AS
SELECT a.kind, a.explain, t.id,
       jsonb_build_object('input', NULL, 'verdict', NULL, 'message', NULL, 'kind', NULL, 'region', NULL,
                          'sex', NULL, 'reason', NULL, 'position2', NULL, 'position3', NULL, 'rules', NULL,
                          'seventh_digit_case', NULL)
           || a.fields AS cli,
       to_jsonb(diradez_check(t.id, a.kind, a.explain)) AS sql,
       a.fields ->> 'verdict' = 'correct' AS cli_valid,
       diradez_is_valid(t.id, a.kind) AS sql_valid
FROM answers a JOIN texts t USING (line);

SELECT kind, explain, count(*) AS texts, count(*) FILTER (WHERE cli_valid) AS correct,
       count(*) FILTER (WHERE cli <> sql) AS rows_differ,
       count(*) FILTER (WHERE cli_valid <> sql_valid) AS validity_differs
FROM compared GROUP BY kind, explain ORDER BY kind, explain;

-- Any difference, to see what it is.
SELECT kind, explain, cli, sql FROM compared WHERE cli <> sql OR cli_valid <> sql_valid LIMIT 5;

-- The desktop check, by name.
SELECT diradez_is_valid('A123456789', kind => 'desktop'), diradez_is_valid('A800000014', kind => 'desktop'),
       diradez_is_valid('A800000014', 'any');
SELECT * FROM diradez_check('A123456789', kind => 'desktop');

-- The default kind is any: over every text, a call without a kind answers as kind any does. A
-- number that only the desktop check takes shows it.
SELECT count(*) AS texts,
       count(*) FILTER (WHERE diradez_is_valid(id) IS DISTINCT FROM diradez_is_valid(id, 'any')) AS is_valid_differs,
       count(*) FILTER (WHERE to_jsonb(diradez_check(id)) IS DISTINCT FROM to_jsonb(diradez_check(id, 'any'))) AS check_differs
FROM texts;
SELECT diradez_is_valid('A300000005') AS by_default, diradez_is_valid('A300000005', 'desktop') AS desktop;
SELECT * FROM diradez_check('AB12345677');
SELECT * FROM diradez_check('AC12345678', kind => 'any', explain => true);

-- A NULL id gives NULL, whatever the kind (a NULL kind is refused: see errors).
SELECT diradez_is_valid(NULL) IS NULL AS id_null, diradez_is_valid(NULL, 'any') IS NULL AS id_null_any,
       diradez_check(NULL) IS NULL AS check_null, diradez_check(NULL, 'national', true) IS NULL AS check_null_explain;

SELECT * FROM diradez_regions() WHERE index IN (0, 25);
SELECT count(*) FROM diradez_regions();
