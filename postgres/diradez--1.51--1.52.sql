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

-- The default kind of diradez_is_valid and diradez_check: a change of it goes here, as
-- CREATE OR REPLACE FUNCTION with the new default.
