-- The number a code column holds, NULL when it holds no whole number: an immutable function, so
-- an index on it answers "the highest code" with one lookup.
CREATE OR REPLACE FUNCTION codigonumerico(text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN $1 ~ '^\s*[0-9]{1,18}\s*$' THEN $1::bigint END
$$;
CREATE OR REPLACE FUNCTION codigonumerico(integer) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT $1::bigint
$$;
CREATE OR REPLACE FUNCTION codigonumerico(bigint) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT $1
$$;
