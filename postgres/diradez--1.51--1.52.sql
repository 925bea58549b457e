-- Updates diradez from 1.51 to 1.52 in place, keeping every table, constraint and index that
-- uses its functions. Every change of the functions' SQL declarations since 1.51 is here, so
-- that an updated database declares them as a new install of 1.52 does.
\echo Use "ALTER EXTENSION diradez UPDATE" to load this file. \quit

-- 1.52's default kind of diradez_is_valid and diradez_check is any, no longer desktop. A stored
-- call that leaves kind out keeps no kind of its own: the server fills the default in when it
-- plans the call, so after the update it would answer by any, and an index or a constraint would
-- no longer agree with the rows it holds. diradez_check is dropped and created again (its columns
-- change), which an object that depends on it would prevent, and which would reset privileges
-- granted or revoked on it. So before anything changes the update stops, naming each such
-- object. The stored expressions and queries are read by the library
-- (diradez_calls_without_kind), never as text.
CREATE FUNCTION diradez_calls_without_kind(tree pg_node_tree, callee regprocedure)
RETURNS boolean
AS 'MODULE_PATHNAME', 'diradez_calls_without_kind'
LANGUAGE C IMMUTABLE STRICT;

DO $$
DECLARE
    is_valid_function constant regprocedure := 'diradez_is_valid(text, text)';
    check_function constant regprocedure := 'diradez_check(text, text, boolean)';
    listed text;
    cures text[];
    advice text := '';
BEGIN
    -- Every stored expression and query, with its object named as a user would.
    WITH trees (classid, objid, object, tree) AS (
        -- The server names a domain's constraint without its domain.
        SELECT 'pg_constraint'::regclass, oid,
               CASE WHEN contypid <> 0 THEN format('constraint %I on domain %s', conname, contypid::regtype)
                    ELSE pg_describe_object('pg_constraint'::regclass, oid, 0) END, conbin
        FROM pg_constraint
        UNION ALL
        SELECT 'pg_class'::regclass, indexrelid, pg_describe_object('pg_class'::regclass, indexrelid, 0), part
        FROM pg_index, LATERAL (VALUES (indexprs), (indpred)) AS parts (part)
        UNION ALL
        -- A view is its rule _RETURN: named as the view.
        SELECT 'pg_rewrite'::regclass, oid,
               CASE WHEN rulename = '_RETURN' THEN pg_describe_object('pg_class'::regclass, ev_class, 0)
                    ELSE pg_describe_object('pg_rewrite'::regclass, oid, 0) END, part
        FROM pg_rewrite, LATERAL (VALUES (ev_qual), (ev_action)) AS parts (part)
        UNION ALL
        SELECT 'pg_attrdef'::regclass, d.oid,
               CASE WHEN a.attgenerated <> '' THEN 'generated ' || pg_describe_object('pg_class'::regclass, d.adrelid, d.adnum)
                    ELSE pg_describe_object('pg_attrdef'::regclass, d.oid, 0) END, d.adbin
        FROM pg_attrdef d JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum
        UNION ALL
        SELECT 'pg_policy'::regclass, oid, pg_describe_object('pg_policy'::regclass, oid, 0), part
        FROM pg_policy, LATERAL (VALUES (polqual), (polwithcheck)) AS parts (part)
        UNION ALL
        SELECT 'pg_trigger'::regclass, oid, pg_describe_object('pg_trigger'::regclass, oid, 0), tgqual
        FROM pg_trigger
        UNION ALL
        SELECT 'pg_statistic_ext'::regclass, oid, pg_describe_object('pg_statistic_ext'::regclass, oid, 0), stxexprs
        FROM pg_statistic_ext
        UNION ALL
        SELECT 'pg_proc'::regclass, oid, pg_describe_object('pg_proc'::regclass, oid, 0), part
        FROM pg_proc, LATERAL (VALUES (prosqlbody), (proargdefaults)) AS parts (part)
        UNION ALL
        SELECT 'pg_type'::regclass, oid, format('default value of domain %s', oid::regtype), typdefaultbin
        FROM pg_type
        UNION ALL
        SELECT 'pg_class'::regclass, partrelid, 'partition key of ' || pg_describe_object('pg_class'::regclass, partrelid, 0),
               partexprs
        FROM pg_partitioned_table
    ), problems (classid, objid, objsubid, problem, cure) AS (
        SELECT t.classid, t.objid, 0, format('calls %s without a kind', f.proname), 'kind'
        FROM trees t CROSS JOIN (VALUES (is_valid_function), (check_function)) AS called (callee)
        JOIN pg_proc f ON f.oid = called.callee
        WHERE diradez_calls_without_kind(t.tree, called.callee)
        UNION
        SELECT classid, objid, objsubid, 'depends on diradez_check', 'recreate'
        FROM pg_depend WHERE refclassid = 'pg_proc'::regclass AND refobjid = check_function
        UNION
        -- Privileges as the extension's script left them (none given: the owner's and PUBLIC's) are
        -- those a new diradez_check gets too; the order of their items does not matter.
        SELECT 'pg_proc'::regclass, p.oid, 0, 'privileges changed by GRANT or REVOKE', 'privileges'
        FROM pg_proc p
        LEFT JOIN pg_init_privs i ON i.classoid = 'pg_proc'::regclass AND i.objoid = p.oid AND i.objsubid = 0
        WHERE p.oid = check_function
          AND ARRAY(SELECT item::text FROM unnest(coalesce(p.proacl, acldefault('f', p.proowner))) AS item ORDER BY 1)
              <> ARRAY(SELECT item::text FROM unnest(coalesce(i.initprivs, acldefault('f', p.proowner))) AS item ORDER BY 1)
    ), named (object, problems) AS (
        SELECT coalesce(n.object, pg_describe_object(p.classid, p.objid, p.objsubid)),
               string_agg(DISTINCT p.problem, ', ' ORDER BY p.problem)
        FROM problems p
        LEFT JOIN (SELECT DISTINCT classid, objid, object FROM trees) AS n ON n.classid = p.classid AND n.objid = p.objid
        GROUP BY 1
    )
    SELECT string_agg(object || ': ' || problems, E'\n' ORDER BY object), (SELECT array_agg(DISTINCT cure) FROM problems)
    INTO listed, cures
    FROM named;

    IF listed IS NULL THEN
        RETURN;
    END IF;
    IF 'kind' = ANY (cures) THEN
        advice := 'In each call without a kind, write kind => ''desktop'' to keep today''s answers, or '
                  || 'kind => ''any'' to take the new default and REINDEX the indexes that use it. ';
    END IF;
    IF 'recreate' = ANY (cures) THEN
        advice := advice || 'The update drops diradez_check and creates it again with new columns: drop the '
                  || 'objects that depend on it, update, and create them again. ';
    END IF;
    IF 'privileges' = ANY (cures) THEN
        advice := advice || 'A new diradez_check has the privileges of a new install: undo the GRANT and REVOKE '
                  || 'on it, update, and run them again. ';
    END IF;
    RAISE EXCEPTION 'diradez cannot update to 1.52, whose default kind is any (desktop until now): some objects need a change first'
        USING ERRCODE = 'object_not_in_prerequisite_state', DETAIL = listed,
              HINT = advice || 'Then run ALTER EXTENSION diradez UPDATE again.';
END $$;

DROP FUNCTION diradez_calls_without_kind(pg_node_tree, regprocedure);

-- Seeded from the clock without a seed: run in the leader only, not once per parallel worker.
ALTER FUNCTION diradez_generate(bigint, text, text, text, bigint, boolean) PARALLEL RESTRICTED;

-- The planner estimates diradez_generate's rows from a constant count, not a fixed 1000.
CREATE FUNCTION diradez_generate_support(internal)
RETURNS internal
AS 'MODULE_PATHNAME', 'diradez_generate_support'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
ALTER FUNCTION diradez_generate(bigint, text, text, text, bigint, boolean) SUPPORT diradez_generate_support;

-- The default kind becomes any. A NULL kind or explain is refused (a NULL id still gives NULL),
-- instead of a NULL that a CHECK takes as a pass. diradez_check gains the columns rules and
-- seventh_digit_case, which CREATE OR REPLACE cannot add: it is dropped and created again.
CREATE OR REPLACE FUNCTION diradez_is_valid(id text, kind text DEFAULT 'any')
RETURNS boolean
AS 'MODULE_PATHNAME', 'diradez_is_valid'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

DROP FUNCTION diradez_check(text, text, boolean);
CREATE FUNCTION diradez_check(id text, kind text DEFAULT 'any', explain boolean DEFAULT false,
    OUT input text, OUT verdict text, OUT message text, OUT kind text, OUT region text,
    OUT sex text, OUT reason text, OUT position2 text, OUT position3 text, OUT rules text,
    OUT seventh_digit_case boolean)
RETURNS record
AS 'MODULE_PATHNAME', 'diradez_check'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

-- New in 1.52: finding identifiers in text, and masking them.
-- Where valid identifiers stand in text, as `diradez-cli find --kind kind` finds them: whole
-- tokens whose check digit holds. position counts characters from 1, so substr(text, position,
-- length) is the number. kind is a comma list of kinds (any: every person's layout in use today);
-- desktop and donation-code are refused, as the command line refuses them. A NULL text gives no
-- rows; a NULL kind is refused.
CREATE FUNCTION diradez_find(text text, kind text DEFAULT 'any')
RETURNS TABLE ("position" integer, length integer, kind text, number text)
AS 'MODULE_PATHNAME', 'diradez_find'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE
ROWS 10;

-- text with each identifier that diradez_find finds starred (replace_with 'stars': the first two
-- characters and the last kept, A1*******9; one shorter than 8 starred whole) or replaced by its
-- stand-in under key ('stand-ins': a valid identifier of the same kind, layout, region and sex,
-- the same for the same key in every front end; key of at least 16 bytes), as
-- `diradez-cli mask --with replace_with --kind kind` copies it. A NULL text gives NULL; a NULL
-- replace_with or kind is refused.
CREATE FUNCTION diradez_mask(text text, replace_with text DEFAULT 'stars', key bytea DEFAULT NULL,
    kind text DEFAULT 'any')
RETURNS text
AS 'MODULE_PATHNAME', 'diradez_mask'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

-- What \df+ and the catalog show of each function.
COMMENT ON FUNCTION diradez_is_valid(text, text) IS
    'Whether id is a valid number of the kind (by default any: every person''s layout in use today; desktop until 1.52), as diradez-cli check --kind answers; NULL for a NULL id, an error for a NULL kind';
COMMENT ON FUNCTION diradez_check(text, text, boolean) IS
    'The fields of one line of diradez-cli check --format json --kind [--explain] (by default kind any: every person''s layout in use today; desktop until 1.52), a column each; use it in FROM or LATERAL, where it runs once a row';
COMMENT ON FUNCTION diradez_generate_support(internal) IS
    'The planner''s row estimate of diradez_generate: its count, when that is a constant';
COMMENT ON FUNCTION diradez_generate(bigint, text, text, text, bigint, boolean) IS
    'The numbers of diradez-cli generate for the same options and seed, streamed as rows; without a seed, seeded from the clock';
COMMENT ON FUNCTION diradez_regions() IS
    'The rows of diradez-cli regions: list index, list text, letter and two-digit code';
COMMENT ON FUNCTION diradez_find(text, text) IS
    'Where valid identifiers of the kinds (a comma list; by default any) stand in text as whole tokens, as diradez-cli find --kind finds them: position in characters from 1, length, kind, number';
COMMENT ON FUNCTION diradez_mask(text, text, bytea, text) IS
    'text with each identifier diradez_find finds starred (replace_with stars) or replaced by its keyed stand-in (stand-ins, key of at least 16 bytes), as diradez-cli mask --with copies it';
