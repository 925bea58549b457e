-- A data-quality query runs in parallel (the functions are PARALLEL SAFE): the plan has a
-- Gather, and its counts equal those of the same query run serially.
CREATE TABLE people AS
SELECT CASE WHEN n % 3 = 0 THEN overlay(id PLACING '0' FROM 10) ELSE id END AS id
FROM diradez_generate(60000, kind => 'resident-new', seed => 5) WITH ORDINALITY AS g (id, n);
ANALYZE people;
\set quality 'SELECT count(*) FILTER (WHERE diradez_is_valid(id, \'any\')) AS valid, count(*) FILTER (WHERE (diradez_check(id, \'any\')).kind = \'resident-new\') AS resident_new FROM people'

SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
SET max_parallel_workers_per_gather = 2;
EXPLAIN (COSTS OFF) :quality;
:quality \gset parallel_

SET max_parallel_workers_per_gather = 0;
EXPLAIN (COSTS OFF) :quality;
:quality \gset serial_

SELECT :parallel_valid AS valid, :parallel_resident_new AS resident_new,
       :parallel_valid = :serial_valid AND :parallel_resident_new = :serial_resident_new AS same_as_serial;

-- Generation without a seed stays in the leader (PARALLEL RESTRICTED, as random() is): joined to
-- a parallel scan it gives the rows of one call, not a set of its own in every worker.
CREATE TABLE small AS SELECT n FROM generate_series(1, 100000) AS n;
ANALYZE small;
SET max_parallel_workers_per_gather = 2;
SET parallel_leader_participation = off;
SELECT count(DISTINCT g.id) AS numbers FROM small t CROSS JOIN diradez_generate(5) AS g;
