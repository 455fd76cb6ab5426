-- Functions of the suite's SQL that PostgreSQL lacks, so one SQL text runs on both engines.
-- CLng rounds halves to the even number.
CREATE OR REPLACE FUNCTION clng(numeric) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT (CASE WHEN abs($1 - trunc($1)) = 0.5 THEN 2 * round($1 / 2) ELSE round($1) END)::bigint
$$;
CREATE OR REPLACE FUNCTION clng(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT clng($1::numeric)
$$;
CREATE OR REPLACE FUNCTION clng(integer) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT $1::bigint
$$;
CREATE OR REPLACE FUNCTION clng(bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT $1
$$;
CREATE OR REPLACE FUNCTION clng(text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT clng(trim($1)::numeric)
$$;
CREATE OR REPLACE FUNCTION year(date) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(year FROM $1)::integer
$$;
CREATE OR REPLACE FUNCTION year(timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(year FROM $1)::integer
$$;
CREATE OR REPLACE FUNCTION month(date) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(month FROM $1)::integer
$$;
CREATE OR REPLACE FUNCTION month(timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(month FROM $1)::integer
$$;
CREATE OR REPLACE FUNCTION day(date) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(day FROM $1)::integer
$$;
CREATE OR REPLACE FUNCTION day(timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(day FROM $1)::integer
$$;
CREATE OR REPLACE FUNCTION mid(text, integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT substr($1, $2)
$$;
CREATE OR REPLACE FUNCTION mid(text, integer, integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT substr($1, $2, $3)
$$;
CREATE OR REPLACE FUNCTION ucase(text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT upper($1)
$$;
CREATE OR REPLACE FUNCTION len(text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT length($1)
$$;
