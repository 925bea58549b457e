-- diradez_find and diradez_mask find what `diradez-cli find` finds: valid identifiers standing as
-- whole tokens, at positions counted in characters from 1; mask stars them or gives the shared
-- table's stand-ins.
\set texts `cat "$PG_ABS_BUILDDIR/texts.txt"`
\set cli_found `cd "$PG_ABS_BUILDDIR" && for kind in any national resident-new resident-old resident business-number business-number-legacy mobile-barcode citizen-certificate any,business-number,mobile-barcode,citizen-certificate; do "$DIRADEZ_CLI" find --format json --kind $kind texts.txt | sed "s/^/$kind\t/"; done`
\set stand_ins `cat "$PG_ABS_SRCDIR/../../tests/data/stand_ins.txt"`

CREATE TABLE find_texts AS
SELECT line, t FROM regexp_split_to_table(:'texts', E'\n') WITH ORDINALITY AS s (t, line);

-- Over every text and kind, the rows are the command line's: line, column, kind and text.
CREATE TABLE cli_found AS
SELECT split_part(a, E'\t', 1) AS asked, (f ->> 'line')::bigint AS line, (f ->> 'column')::integer AS "position",
       f ->> 'kind' AS kind, f ->> 'text' AS number
FROM regexp_split_to_table(:'cli_found', E'\n') AS a, LATERAL (SELECT split_part(a, E'\t', 2)::jsonb) AS j (f)
WHERE a <> '';
CREATE TABLE sql_found AS
SELECT a.asked, t.line, f."position", f.kind, f.number, substr(t.t, f."position", f.length) = f.number AS substr_is_number
FROM (SELECT DISTINCT asked FROM cli_found) AS a, find_texts t, LATERAL diradez_find(t.t, a.asked) AS f;
SELECT asked, count(*) AS found, count(*) FILTER (WHERE NOT substr_is_number) AS substr_differs
FROM sql_found GROUP BY asked ORDER BY asked;
SELECT 'only in sql' AS side, * FROM (SELECT asked, line, "position", kind, number FROM sql_found
                                      EXCEPT ALL SELECT * FROM cli_found) AS d
UNION ALL
SELECT 'only in cli', * FROM (SELECT * FROM cli_found
                              EXCEPT ALL SELECT asked, line, "position", kind, number FROM sql_found) AS d
ORDER BY 1, 2, 3, 4 LIMIT 10;

-- At the start, middle and end; inside Chinese text; never inside a longer token; a wrong check
-- digit is not found; positions count characters, whatever bytes they take.
SELECT t, f.*, substr(t, f."position", f.length) = f.number AS substr_is_number
FROM (VALUES ('A123456789 at the start'), ('in the A123456789 middle'), ('at the end A123456789'),
             ('身分證A123456789號'), ('身分證Ａ１２３A123456789號，統編04595252。'),
             ('XA123456789'), ('A1234567890'), ('A123456789X'), ('A123456789_A800000014'),
             ('wrong A123456788 digit'), ('台北市 a123456789, AB12345677 and /ABC1234 then é04595252'),
             ('')) AS texts (t)
LEFT JOIN LATERAL diradez_find(t) AS f ON true
ORDER BY t, f."position";
-- A kind list picks what is found.
SELECT * FROM diradez_find('A123456789 AB12345677 04595252 /ABC1234 AB12345678901234',
                           kind => 'any,business-number,mobile-barcode,citizen-certificate');
SELECT * FROM diradez_find('A123456789 AB12345677 04595252', kind => 'business-number');
-- A NULL text has no rows.
SELECT count(*) FROM diradez_find(NULL);

-- Stars: the first two characters and the last kept, a shorter identifier starred whole; the
-- rest of the text byte for byte. A NULL text gives NULL; stars take no key.
SELECT t, diradez_mask(t) AS stars, diradez_mask(t, kind => 'any,business-number,mobile-barcode') AS with_codes
FROM (VALUES ('身分證A123456789號'), ('統編04595252，載具/ABC1234。'), ('A1234567890 A123456788 stay'),
             ('two: A123456789,AB12345677')) AS texts (t);
SELECT diradez_mask('A123456789', replace_with => 'stars', key => '\x00'::bytea) AS key_ignored,
       diradez_mask(NULL) IS NULL AS null_gives_null,
       diradez_mask(NULL, 'stand-ins') IS NULL AS null_gives_null_without_key;

-- Stand-ins: every row of the shared table, its key's UTF-8 bytes as the key.
CREATE TABLE stand_ins AS
SELECT split_part(l, E'\t', 1) AS key, split_part(l, E'\t', 2) AS kind, split_part(l, E'\t', 3) AS number,
       split_part(l, E'\t', 4) AS expected
FROM regexp_split_to_table(:'stand_ins', E'\n') AS l WHERE l <> '';
SELECT count(*) AS stand_ins,
       count(*) FILTER (WHERE diradez_mask(number, 'stand-ins', convert_to(key, 'UTF8'), kind) IS DISTINCT FROM expected)
           AS differ
FROM stand_ins;
SELECT key, kind, number, expected, diradez_mask(number, 'stand-ins', convert_to(key, 'UTF8'), kind) AS sql
FROM stand_ins WHERE diradez_mask(number, 'stand-ins', convert_to(key, 'UTF8'), kind) IS DISTINCT FROM expected;
-- In a text, each identifier is replaced in place, as an UPDATE would write it.
CREATE TABLE notes (notes text);
INSERT INTO notes VALUES ('身分證A123456789號，統編04595252。'), (NULL), ('nothing here');
PREPARE mask_notes (bytea) AS UPDATE notes SET notes = diradez_mask(notes, replace_with => 'stand-ins', key => $1);
EXECUTE mask_notes(convert_to('sixteen byte key', 'UTF8'));
SELECT notes FROM notes;

