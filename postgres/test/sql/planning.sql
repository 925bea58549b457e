-- What the planner and the catalog know of the functions: diradez_generate's rows are its
-- count when that is a constant (else PostgreSQL's ROWS estimate), and every function says
-- what it is for.
CREATE FUNCTION planned_rows(query text) RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE
    plan json;
BEGIN
    EXECUTE 'EXPLAIN (FORMAT JSON) ' || query INTO plan;
    RETURN (plan -> 0 -> 'Plan' ->> 'Plan Rows')::bigint;
END $$;

SELECT query, planned_rows(query) FROM (VALUES
    ('SELECT * FROM diradez_generate(10000000)'),
    ('SELECT * FROM diradez_generate(25, seed => 3, unique_numbers => true)'),
    ('SELECT diradez_generate(500, kind => ''resident-new'')'),
    ('SELECT * FROM diradez_generate(0)'),
    ('SELECT * FROM diradez_generate(NULL)'),
    ('SELECT * FROM generate_series(1, 3) AS v (n), LATERAL diradez_generate(v.n)')
) AS cases (query);

SELECT p.proname, obj_description(p.oid, 'pg_proc') IS NOT NULL AS commented
FROM pg_proc p JOIN pg_depend d ON d.objid = p.oid AND d.classid = 'pg_proc'::regclass
JOIN pg_extension e ON d.refobjid = e.oid AND e.extname = 'diradez'
ORDER BY p.proname;
