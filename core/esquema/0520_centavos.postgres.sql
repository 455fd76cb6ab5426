-- An amount in whole cents: the double read as NUMERIC (its 15 significant digits), whose
-- round takes an exact half away from zero, as the SQLite connection's function does.
CREATE OR REPLACE FUNCTION centavos(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT round($1::numeric * 100)::bigint
$$;
CREATE OR REPLACE FUNCTION centavos(numeric) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT round($1 * 100)::bigint
$$;
CREATE OR REPLACE FUNCTION centavos(bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT $1 * 100
$$;
