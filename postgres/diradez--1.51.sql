-- The SQL functions of diradez 1.51: the checks and the generation of diradez-cli,
-- by the same C++ code, so their answers are the command line's.
\echo Use "CREATE EXTENSION diradez" to load this file. \quit

-- Whether id is a valid number of kind: desktop (the desktop tool's check, as
-- `diradez-cli check`), national, resident-new, resident-old, resident or any (as
-- `diradez-cli check --kind`).
CREATE FUNCTION diradez_is_valid(id text, kind text DEFAULT 'desktop')
RETURNS boolean
AS 'MODULE_PATHNAME', 'diradez_is_valid'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The fields of one line of `diradez-cli check --format json [--kind kind] [--explain]` for id;
-- a field that the line does not have is NULL.
CREATE FUNCTION diradez_check(id text, kind text DEFAULT 'desktop', explain boolean DEFAULT false,
    OUT input text, OUT verdict text, OUT message text, OUT kind text, OUT region text,
    OUT sex text, OUT reason text, OUT position2 text, OUT position3 text)
RETURNS record
AS 'MODULE_PATHNAME', 'diradez_check'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The lines of `diradez-cli generate --count count --kind kind --region region --sex sex
-- [--seed seed] [--unique]`, streamed one row at a time. Without a seed it seeds as the
-- command line does.
CREATE FUNCTION diradez_generate(count bigint, kind text DEFAULT 'national', region text DEFAULT 'any',
    sex text DEFAULT 'any', seed bigint DEFAULT NULL, unique_numbers boolean DEFAULT false)
RETURNS TABLE (id text)
AS 'MODULE_PATHNAME', 'diradez_generate'
LANGUAGE C VOLATILE CALLED ON NULL INPUT PARALLEL SAFE
ROWS 1000;

-- The rows of `diradez-cli regions`: list index, list text, letter and two-digit code.
CREATE FUNCTION diradez_regions(OUT index integer, OUT name text, OUT letter text, OUT code text)
RETURNS SETOF record
AS 'MODULE_PATHNAME', 'diradez_regions'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE
ROWS 26;
