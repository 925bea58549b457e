-- diradez_generate gives the lines of `diradez-cli generate` for the same options and seed,
-- unique_numbers included, for each case of data/generate_cases.txt (count, kind, region, sex,
-- seed, and unique or -): as many rows, and the same MD5 of all of them in order.
\set cases `cat "$PG_ABS_SRCDIR/data/generate_cases.txt"`
\set cli `cd "$PG_ABS_BUILDDIR" && while read -r count kind region sex seed unique; do flag=""; [ "$unique" = unique ] && flag=--unique; "$DIRADEZ_CLI" generate --count "$count" --kind "$kind" --region "$region" --sex "$sex" --seed "$seed" $flag > generated.txt; echo "$(wc -l < generated.txt) $(md5sum < generated.txt | cut -c1-32)"; done < "$PG_ABS_SRCDIR/data/generate_cases.txt"; rm -f generated.txt`

CREATE TABLE generate_cases AS
SELECT c.n, split_part(c.line, ' ', 1)::bigint AS count, split_part(c.line, ' ', 2) AS kind,
       split_part(c.line, ' ', 3) AS region, split_part(c.line, ' ', 4) AS sex,
       split_part(c.line, ' ', 5)::bigint AS seed, split_part(c.line, ' ', 6) = 'unique' AS unique_numbers,
       split_part(a.line, ' ', 1)::bigint AS cli_rows, split_part(a.line, ' ', 2) AS cli_md5
FROM regexp_split_to_table(:'cases', E'\n') WITH ORDINALITY AS c (line, n)
JOIN regexp_split_to_table(:'cli', E'\n') WITH ORDINALITY AS a (line, n) USING (n);

SELECT c.count, c.kind, c.region, c.sex, c.seed, c.unique_numbers,
       g.rows = c.cli_rows AS same_rows, coalesce(g.md5, md5('')) = c.cli_md5 AS same_numbers
FROM generate_cases c,
     LATERAL (SELECT count(*) AS rows, md5(string_agg(id || E'\n', '' ORDER BY i)) AS md5
              FROM diradez_generate(c.count, c.kind, c.region, c.sex, c.seed, c.unique_numbers)
                   WITH ORDINALITY AS n (id, i)) AS g
ORDER BY c.n;

-- The issue's examples: the rows of `generate --count 5 --seed 1`, and the column id.
SELECT diradez_generate(5, seed => 1);
SELECT * FROM diradez_generate(3, kind => 'resident-old', region => 'A', sex => 'female', seed => 7,
                               unique_numbers => true);

-- Without a seed, seeded as the command line does: two calls differ.
SELECT count(*) AS rows, count(DISTINCT id) > 1 AS varied FROM diradez_generate(10) AS id;
SELECT a.x <> b.x AS two_calls_differ
FROM (SELECT string_agg(id, '') AS x FROM diradez_generate(20) AS id) a,
     (SELECT string_agg(id, '') AS x FROM diradez_generate(20) AS id) b;

-- In the select list, and as many times as asked.
SELECT count(*) FROM (SELECT diradez_generate(100000, seed => 2)) AS listed;
