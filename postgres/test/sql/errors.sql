-- Every parameter the command line would refuse raises SQLSTATE 22023
-- (invalid_parameter_value) with a message that names the parameter and the value; a NULL
-- where a function needs a value raises 22004 (null_value_not_allowed).
CREATE FUNCTION sqlstate_of(statement text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE statement;
    RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
    RETURN SQLSTATE || ' ' || SQLERRM;
END $$;

SELECT statement, sqlstate_of(statement) FROM (VALUES
    ($q$SELECT diradez_is_valid('A123456789', 'Any')$q$),
    ($q$SELECT diradez_is_valid('A123456789', '')$q$),
    ($q$SELECT diradez_check('A123456789', 'nationals')$q$),
    ($q$SELECT diradez_check('A123456789', kind => 'x', explain => true)$q$),
    ($q$SELECT count(*) FROM diradez_generate(-1)$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, kind => 'resident')$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, kind => 'desktop')$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, region => 'AA')$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, region => '')$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, sex => '3')$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, sex => 'Male')$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, seed => -1)$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, seed => 4294967296)$q$),
    ($q$SELECT count(*) FROM diradez_generate(10000001, region => 'A', sex => 'male', unique_numbers => true)$q$),
    ($q$SELECT count(*) FROM diradez_generate(NULL)$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, kind => NULL)$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, region => NULL)$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, sex => NULL)$q$),
    ($q$SELECT count(*) FROM diradez_generate(1, unique_numbers => NULL)$q$),
    ($q$SELECT diradez_is_valid('A123456789', NULL)$q$),
    ($q$SELECT diradez_is_valid('garbage', NULL)$q$),
    ($q$SELECT diradez_is_valid(NULL, NULL)$q$),
    ($q$SELECT diradez_check('garbage', NULL)$q$),
    ($q$SELECT diradez_check('A123456789', 'any', NULL)$q$),
    ($q$SELECT * FROM diradez_find('A123456789', kind => 'nationals')$q$),
    ($q$SELECT * FROM diradez_find('A123456789', kind => 'any,desktop')$q$),
    ($q$SELECT * FROM diradez_find('A123456789', kind => 'donation-code')$q$),
    ($q$SELECT * FROM diradez_find('A123456789', kind => NULL)$q$),
    ($q$SELECT diradez_mask('A123456789', kind => 'donation-code')$q$),
    ($q$SELECT diradez_mask('A123456789', replace_with => 'asterisks')$q$),
    ($q$SELECT diradez_mask('A123456789', replace_with => 'stand-ins')$q$),
    ($q$SELECT diradez_mask('A123456789', replace_with => 'stand-ins', key => 'fifteen bytes!!'::bytea)$q$),
    ($q$SELECT diradez_mask('A123456789', replace_with => NULL)$q$),
    ($q$SELECT diradez_mask('A123456789', kind => NULL)$q$)
) AS cases (statement);

-- The edges that are still accepted.
SELECT count(*) FROM diradez_generate(0);
SELECT count(*) FROM diradez_generate(2, seed => 0) AS low, diradez_generate(2, seed => 4294967295) AS high;
SELECT count(*) FROM diradez_generate(10000000, region => 'A', sex => 'male', seed => 1, unique_numbers => true);
