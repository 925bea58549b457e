-- A generate of 100,000,000 rows stops at statement_timeout, and the session goes on: the same
-- call then gives its first rows, and other statements run.
SET statement_timeout = '300ms';
SELECT count(*) FROM diradez_generate(100000000, seed => 1);
SELECT count(*) FROM (SELECT diradez_generate(100000000, seed => 1, unique_numbers => true)) AS streamed;
RESET statement_timeout;
SELECT diradez_generate(3, seed => 1);
SELECT diradez_is_valid('A123456789', kind => 'desktop');
