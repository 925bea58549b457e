#!/usr/bin/env bash
# bench/paired_postgres.sh's rounds, run inside its cluster (PGHOST and the like set).
# Usage: bench/paired_postgres_rounds.sh OLD-BUILD NEW-BUILD RUNS
set -euo pipefail
declare -A builds=([old]=$1 [new]=$2)
runs=$3
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
use() { $sudo cmake --install "${builds[$1]}" --component postgres >/dev/null; }
# The new build's files are the ones postgres/with-extension removes at the end.
trap 'use new' EXIT

queries=(
    "is_valid desktop|SELECT count(*) FROM t WHERE diradez_is_valid(id, 'desktop')"
    "is_valid any|SELECT count(*) FROM t WHERE diradez_is_valid(id, 'any')"
    "is_valid national|SELECT count(*) FROM t WHERE diradez_is_valid(id, 'national')"
    "generate|SELECT count(*) FROM diradez_generate(4000000, 'national', 'any', 'any', 1, false)"
    "generate region sex|SELECT count(*) FROM diradez_generate(4000000, 'national', 'A', '1', 1, false)"
    "generate unique|SELECT count(*) FROM diradez_generate(1000000, 'resident-old', 'any', 'any', 1, true)"
)

use old
psql -X -q -v ON_ERROR_STOP=1 <<'SQL'
CREATE EXTENSION diradez;
-- 5,000,000 national numbers, every second with a wrong check digit.
CREATE TABLE t AS
SELECT CASE WHEN n % 2 = 0 THEN id
            ELSE overlay(id PLACING ((substr(id, 10, 1)::integer + 1) % 10)::text FROM 10) END AS id
FROM diradez_generate(5000000, 'national', 'any', 'any', 1, false) WITH ORDINALITY AS g (id, n);
VACUUM ANALYZE t;
SQL

# One session of a build: each query timed by the server process's processor time ("time NAME
# MS"), then, untimed, a digest of what it gives ("digest NAME MD5").
session() {
    {
        # One core; generate's rows kept in memory, so that no temporary file's writing, which
        # depends on what ran before, is timed.
        echo "SET max_parallel_workers_per_gather = 0;"
        echo "SET work_mem = '1GB';"
        echo "SELECT pg_backend_pid() AS pid \\gset"
        echo "\\setenv BENCH_PID :pid"
        for entry in "${queries[@]}"; do
            echo "\\set cpu0 \`awk '{ print \$14 + \$15 }' /proc/\$BENCH_PID/stat\`"
            echo "${entry#*|} \\g /dev/null"
            echo "\\set cpu1 \`awk '{ print \$14 + \$15 }' /proc/\$BENCH_PID/stat\`"
            echo "SELECT (:cpu1 - :cpu0) * 1000 / $(getconf CLK_TCK) AS cpu \\gset"
            echo "\\echo time ${entry%%|*}|:cpu"
        done
        if [ "$1" = digests ]; then
            for entry in "${queries[@]}"; do
                local query=${entry#*|}
                echo "SELECT md5(string_agg(x::text, ',')) AS digest FROM (${query/count(\*)/*}) AS r (x) \\gset"
                echo "\\echo digest ${entry%%|*}|:digest"
            done
        fi
    } | psql -X -q -v ON_ERROR_STOP=1
}

results=$(mktemp)
# The builds take turns going first: the second session of a round runs on a server that the
# first has just filled with memory, which costs it a few percent.
for round in $(seq "$runs"); do
    order="old new"
    [ $((round % 2)) -eq 0 ] && order="new old"
    for build in $order; do
        use "$build"
        what=timed
        [ "$round" -eq 1 ] && what=digests
        session "$what" | sed "s/^/$build /" >>"$results"
    done
done

printf '%-22s %8s %8s %6s  %s\n' "query" "old ms" "new ms" "speed" "result"
for entry in "${queries[@]}"; do
    name=${entry%%|*}
    awk -F'|' -v name="$name" '
        { split($1, head, " "); build = head[1]; kind = head[2]; sub(/^[a-z]+ [a-z]+ /, "", $1) }
        $1 == name && kind == "time" { if (!(build in best) || $2 < best[build]) best[build] = $2 }
        $1 == name && kind == "digest" { digest[build] = $2 }
        END {
            speed = best["new"] > 0 ? best["old"] / best["new"] : 0
            printf "%-22s %8d %8d %6.2f  %s\n", name, best["old"], best["new"], speed, digest["old"] == digest["new"] ? "same" : "DIFFERENT"
        }' "$results"
done
echo "(speed: the old build's best processor time over this one's; goal at least 0.95)"
rm -f "$results"
