-- Updates diradez from 1.51 to 1.52 in place, keeping every table, constraint and index that
-- uses its functions. Every change of the functions' SQL declarations since 1.51 is here, so
-- that an updated database declares them as a new install of 1.52 does.
\echo Use "ALTER EXTENSION diradez UPDATE" to load this file. \quit

-- A NULL kind or explain is refused (a NULL id still gives NULL), instead of a NULL that a
-- CHECK takes as a pass.
ALTER FUNCTION diradez_is_valid(text, text) CALLED ON NULL INPUT;
ALTER FUNCTION diradez_check(text, text, boolean) CALLED ON NULL INPUT;

-- Seeded from the clock without a seed: run in the leader only, not once per parallel worker.
ALTER FUNCTION diradez_generate(bigint, text, text, text, bigint, boolean) PARALLEL RESTRICTED;

-- The planner estimates diradez_generate's rows from a constant count, not a fixed 1000.
CREATE FUNCTION diradez_generate_support(internal)
RETURNS internal
AS 'MODULE_PATHNAME', 'diradez_generate_support'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
ALTER FUNCTION diradez_generate(bigint, text, text, text, bigint, boolean) SUPPORT diradez_generate_support;

-- What \df+ and the catalog show of each function.
COMMENT ON FUNCTION diradez_is_valid(text, text) IS
    'Whether id is a valid number of the kind, as diradez-cli check [--kind] answers; NULL for a NULL id, an error for a NULL kind';
COMMENT ON FUNCTION diradez_check(text, text, boolean) IS
    'The fields of one line of diradez-cli check --format json [--kind] [--explain], a column each; use it in FROM or LATERAL, where it runs once a row';
COMMENT ON FUNCTION diradez_generate_support(internal) IS
    'The planner''s row estimate of diradez_generate: its count, when that is a constant';
COMMENT ON FUNCTION diradez_generate(bigint, text, text, text, bigint, boolean) IS
    'The numbers of diradez-cli generate for the same options and seed, streamed as rows; without a seed, seeded from the clock';
COMMENT ON FUNCTION diradez_regions() IS
    'The rows of diradez-cli regions: list index, list text, letter and two-digit code';

-- The default kind of diradez_is_valid and diradez_check: a change of it goes here, as
-- CREATE OR REPLACE FUNCTION with the new default.
