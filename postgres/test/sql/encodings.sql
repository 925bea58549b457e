-- Text crosses the boundary in the database's encoding: the functions read their arguments
-- from it and give their texts in it, so every encoding that can hold a text gets it right, and
-- one that cannot raises SQLSTATE 22P05 naming the encoding. Each database is made for the
-- case; the client stays UTF8 unless said, so this file's expected output is UTF-8.
\getenv builddir PG_ABS_BUILDDIR
\set cli_regions `"$DIRADEZ_CLI" regions`
\set wide_id `printf '\357\274\241123456789'`
\set cli_wide `printf '\357\274\241123456789\n' | "$DIRADEZ_CLI" check --format json --kind any --explain`
\set cli_wide_desktop `printf '\357\274\241123456789\n' | "$DIRADEZ_CLI" check --format json --kind desktop --explain`
\set big5_wide_id `printf '\242\317123456789'`
\set big5_taipei `printf '\245\170\245\137\245\253(A)'`
\setenv PGCLIENTENCODING UTF8
CREATE DATABASE diradez_euc_tw TEMPLATE template0 ENCODING 'EUC_TW' LC_COLLATE 'C' LC_CTYPE 'C';
CREATE DATABASE diradez_latin1 TEMPLATE template0 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C';
CREATE DATABASE diradez_sql_ascii TEMPLATE template0 ENCODING 'SQL_ASCII' LC_COLLATE 'C' LC_CTYPE 'C';

-- EUC_TW: a full-width letter is one character, a region named in the database's encoding is
-- found, and the region names it holds come out right; the county names, written with a
-- character it has no code for, are refused naming it.
\c diradez_euc_tw
CREATE EXTENSION diradez;
SELECT * FROM diradez_check('A123456789', kind => 'desktop');
SELECT jsonb_strip_nulls(to_jsonb(diradez_check(:'wide_id', 'any', true)))
           = jsonb_strip_nulls(:'cli_wide'::jsonb) AS wide_as_cli,
       jsonb_strip_nulls(to_jsonb(diradez_check(:'wide_id', 'desktop', true)))
           = jsonb_strip_nulls(:'cli_wide_desktop'::jsonb) AS wide_desktop_as_cli;
SELECT string_agg(id, ' ') = (SELECT string_agg(id, ' ') FROM diradez_generate(5, region => 'A', seed => 1))
           AS taipei_by_name
FROM diradez_generate(5, region => '台北市(A)', seed => 1);
SELECT count(*) FROM diradez_generate(1, region => '台北');
SELECT region FROM diradez_check('E123456789', 'national', true);
SELECT region FROM diradez_check('F123456789', 'national', true);
SELECT count(*) FROM diradez_regions();
-- Found at positions in the database's characters, the rest of a masked text kept.
SELECT f.*, substr('身分證A123456789號，統編04595252', f."position", f.length) = f.number AS substr_is_number
FROM diradez_find('身分證A123456789號，統編04595252', 'any,business-number') AS f;
SELECT diradez_mask('身分證A123456789號，統編04595252', kind => 'any,business-number');

-- A BIG5 client of that database: its texts are converted both ways.
SET client_encoding = 'BIG5';
SELECT (diradez_check(:'big5_wide_id', 'any', true)).input = :'big5_wide_id' AS wide_input_kept,
       (diradez_check(:'big5_wide_id', 'any', true)).reason AS wide_reason,
       (diradez_check('A123456789', 'national', true)).region = :'big5_taipei' AS region_in_big5,
       (SELECT count(*) FROM diradez_generate(3, region => :'big5_taipei')) AS by_big5_region;
\pset tuples_only on
\pset format unaligned
\o :builddir/big5.txt
SELECT message FROM diradez_check('A123456789', kind => 'desktop');
SELECT region FROM diradez_check('E123456789', 'any', true);
\o
\pset tuples_only off
\pset format aligned
RESET client_encoding;
\set from_big5 `iconv -f BIG5 -t UTF-8 "$PG_ABS_BUILDDIR/big5.txt"`
SELECT :'from_big5' AS big5_client_read;

-- LATIN1 holds the ASCII fields and a Latin letter; a region name it cannot hold is refused.
\c diradez_latin1
CREATE EXTENSION diradez;
SELECT * FROM diradez_check('A123456789', 'national');
SELECT input, verdict, reason FROM diradez_check('é1234567', 'any', true);
SELECT diradez_is_valid('é12345678', 'any');
SELECT * FROM diradez_regions();
SELECT region FROM diradez_check('A123456789', 'national', true);
SELECT * FROM diradez_find('é A123456789');

-- SQL_ASCII: the bytes are taken as UTF-8; bytes that are not UTF-8 are refused.
\c diradez_sql_ascii
CREATE EXTENSION diradez;
SELECT string_agg(concat_ws(E'\t', index, name, letter, code), E'\n' ORDER BY index) = :'cli_regions' AS regions_as_cli
FROM diradez_regions();
SELECT jsonb_strip_nulls(to_jsonb(diradez_check(:'wide_id', 'any', true)))
           = jsonb_strip_nulls(:'cli_wide'::jsonb) AS wide_as_cli;
SELECT diradez_is_valid(E'\xe9' || '12345678', 'any');
-- Positions are bytes, as the server's substr counts them here.
SELECT f.*, substr('身分證A123456789號', f."position", f.length) = f.number AS substr_is_number
FROM diradez_find('身分證A123456789號') AS f;
SELECT diradez_mask('身分證A123456789號');
