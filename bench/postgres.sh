#!/usr/bin/env bash
# Speed and memory of the PostgreSQL extension, in a throw-away cluster (postgres/with-extension).
# Not part of scripts/test: timings are measured, never tested.
#
#   on a table of 10,000,000 national numbers, half of them valid, one core (no parallel query):
#     count(*) WHERE diradez_is_valid(id)   vs  WHERE length(id) = 10         goal: at most 1.2x
#     count(*) WHERE a PL/pgSQL check       vs  WHERE diradez_is_valid(id)    goal: at least 20x
#     count(*) WHERE (diradez_check(id)).verdict = 'correct', and the same with explain
#                                           vs  WHERE diradez_is_valid(id)    goal: at most 1.5x
#   count(*) FROM diradez_generate(10000000, seed => 1)
#                                           vs  FROM generate_series(1, 10000000)  goal: at most 2x
#   on 10,000,000 business numbers, half of them valid:
#     count(*) WHERE diradez_is_valid(id, 'business-number')
#                                           vs  national numbers by kind any       goal: at most 1x
#     count(*) FROM diradez_generate(10000000, 'business-number', seed => 1)
#                                           vs  national numbers                   goal: at most 1.5x
#   the server process's peak memory before and after 100,000,000 generated rows   goal: flat
#   (the rows pass through the result's tuple store, which keeps work_mem and spills to disk)
#
# Each query runs RUNS times (default 3), alternating with the others, and its best time counts:
# the processor time (user + system) of the server process that runs it, read from /proc, which
# a machine shared with other work disturbs less than the wall time printed beside it.
# Usage: bench/postgres.sh [RUNS]
set -euo pipefail
runs=${1:-3}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset linux >/dev/null
cmake --build --preset linux --target diradez_postgres >/dev/null
work="$root/build/bench-postgres"
mkdir -p "$work"

queries=(
    "is_valid|SELECT count(*) FROM t WHERE diradez_is_valid(id, 'desktop')"
    "length|SELECT count(*) FROM t WHERE length(id) = 10"
    "plpgsql|SELECT count(*) FROM t WHERE plpgsql_is_valid(id)"
    "check|SELECT count(*) FROM t WHERE (diradez_check(id, 'desktop')).verdict = 'correct'"
    "check_explain|SELECT count(*) FROM t WHERE (diradez_check(id, 'desktop', true)).verdict = 'correct'"
    "is_valid_any|SELECT count(*) FROM t WHERE diradez_is_valid(id, 'any')"
    "is_valid_business|SELECT count(*) FROM b WHERE diradez_is_valid(id, 'business-number')"
    "generate_business|SELECT count(*) FROM diradez_generate(10000000, 'business-number', seed => 1)"
    "generate|SELECT count(*) FROM diradez_generate(10000000, seed => 1)"
    "generate_series|SELECT count(*) FROM generate_series(1, 10000000)"
)

# The psql script: the table and the PL/pgSQL check, then every query RUNS times, each followed by
# a line "name cpu-ms wall-ms", then the peak memory before and after 100,000,000 rows.
{
    cat <<'SQL'
\set ON_ERROR_STOP on
CREATE EXTENSION diradez;
SET max_parallel_workers_per_gather = 0;
-- The national-number check as a database user writes it in PL/pgSQL: the region letter's code
-- from its place in the letters ordered by code, then the weighted digits.
CREATE FUNCTION plpgsql_is_valid(id text) RETURNS boolean LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    letters constant text := 'ABCDEFGHJKLMNPQRSTUVXYWZIO';
    code integer;
    total integer;
BEGIN
    IF id !~ '^[A-Z][12][0-9]{8}$' THEN
        RETURN false;
    END IF;
    code := position(substr(id, 1, 1) IN letters) + 9;
    total := code / 10 + (code % 10) * 9;
    FOR i IN 2..9 LOOP
        total := total + substr(id, i, 1)::integer * (10 - i);
    END LOOP;
    RETURN (total + substr(id, 10, 1)::integer) % 10 = 0;
END $$;
-- Every second number gets a wrong check digit.
CREATE TABLE t AS
SELECT CASE WHEN n % 2 = 0 THEN id
            ELSE overlay(id PLACING ((substr(id, 10, 1)::integer + 1) % 10)::text FROM 10) END AS id
FROM diradez_generate(10000000, seed => 1) WITH ORDINALITY AS g (id, n);
VACUUM ANALYZE t;
-- Business numbers, every second one with a wrong last digit.
CREATE TABLE b AS
SELECT CASE WHEN n % 2 = 0 THEN id
            ELSE overlay(id PLACING ((substr(id, 8, 1)::integer + 1) % 10)::text FROM 8) END AS id
FROM diradez_generate(10000000, 'business-number', seed => 1) WITH ORDINALITY AS g (id, n);
VACUUM ANALYZE b;
SELECT count(*) FILTER (WHERE diradez_is_valid(id)) AS valid,
       count(*) FILTER (WHERE plpgsql_is_valid(id)) AS plpgsql_valid, count(*) AS texts FROM t \gset
\echo texts :texts valid :valid plpgsql_valid :plpgsql_valid
SELECT pg_backend_pid() AS pid \gset
\setenv BENCH_PID :pid
SQL
    for _ in $(seq "$runs"); do
        for entry in "${queries[@]}"; do
            name=${entry%%|*}
            echo "\\set cpu0 \`awk '{ print \$14 + \$15 }' /proc/\$BENCH_PID/stat\`"
            echo "SELECT clock_timestamp() AS wall0 \\gset"
            echo "${entry#*|} \\g /dev/null"
            echo "\\set cpu1 \`awk '{ print \$14 + \$15 }' /proc/\$BENCH_PID/stat\`"
            echo "SELECT (:cpu1 - :cpu0) * 1000 / $(getconf CLK_TCK) AS cpu, round(extract(epoch FROM clock_timestamp() - :'wall0') * 1000) AS wall \\gset"
            echo "\\echo time $name :cpu :wall"
        done
    done
    cat <<'SQL'
\set peak `grep VmHWM /proc/$BENCH_PID/status | awk '{ print $2 }'`
\echo peak before :peak kB
SELECT count(*) FROM diradez_generate(100000000, seed => 1) \g /dev/null
\set peak `grep VmHWM /proc/$BENCH_PID/status | awk '{ print $2 }'`
\echo peak after 100000000 rows :peak kB
SQL
} > "$work/bench.sql"

postgres/with-extension build/linux psql -X -q -v ON_ERROR_STOP=1 -f "$work/bench.sql" > "$work/result.txt"
grep -v '^time ' "$work/result.txt"
awk '
    $1 == "time" { if (!($2 in cpu) || $3 < cpu[$2]) cpu[$2] = $3; if (!($2 in wall) || $4 < wall[$2]) wall[$2] = $4 }
    END {
        for (name in cpu) printf "%-16s best cpu %6d ms  best wall %6d ms\n", name, cpu[name], wall[name]
        printf "is_valid / length             %.2fx (goal at most 1.2)\n", cpu["is_valid"] / cpu["length"]
        printf "plpgsql / is_valid            %.1fx (goal at least 20)\n", cpu["plpgsql"] / cpu["is_valid"]
        printf "check / is_valid              %.2fx (goal at most 1.5)\n", cpu["check"] / cpu["is_valid"]
        printf "check_explain / is_valid      %.2fx (goal at most 1.5)\n", cpu["check_explain"] / cpu["is_valid"]
        printf "generate / generate_series    %.2fx (goal at most 2)\n", cpu["generate"] / cpu["generate_series"]
        printf "is_valid business / any       %.2fx (goal at most 1)\n", cpu["is_valid_business"] / cpu["is_valid_any"]
        printf "generate business / national %.2fx (goal at most 1.5)\n", cpu["generate_business"] / cpu["generate"]
    }' "$work/result.txt"
