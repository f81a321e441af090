-- The lists an office's accountant opens, timed as the API runs them: as "authenticated", signed in
-- as firm-0's accountant, under the row rules. Each figure is the median of the planning and
-- execution times that EXPLAIN ANALYZE reports over several runs after a first one, in
-- milliseconds, beside the number of rows the query answers. Run by bench-hosted-schema after
-- dataset.sql.
\set ON_ERROR_STOP 1
create schema bench;
grant usage on schema bench to authenticated;
create function bench.median_ms(statement text, runs integer) returns numeric
language plpgsql as $$
declare
  plan json;
  times numeric[] := '{}';
begin
  -- One run first, not counted: it reads the pages into memory and plans the functions once.
  execute 'explain (analyze, format json) ' || statement into plan;
  for i in 1..runs loop
    execute 'explain (analyze, format json) ' || statement into plan;
    times := times || ((plan -> 0 ->> 'Planning Time')::numeric + (plan -> 0 ->> 'Execution Time')::numeric);
  end loop;
  return round((select percentile_disc(0.5) within group (order by t) from unnest(times) t), 1);
end
$$;
create function bench.answered(statement text) returns bigint
language plpgsql as $$
declare
  n bigint;
begin
  execute 'select count(*) from (' || statement || ') q' into n;
  return n;
end
$$;
grant execute on function bench.median_ms(text, integer), bench.answered(text) to authenticated;

-- The firm's companies, as the app sends them in an "in" filter.
select string_agg(quote_literal(id), ', ' order by id) as firm_ids from public.companies where firm_id = 'firm-0' \gset

select set_config('request.jwt.claims', json_build_object('sub', id, 'role', 'authenticated', 'email', email)::text, false)
         is not null as signed_in
from auth.users where email = 'bench-accountant@office.test' \gset
set role authenticated;
set statement_timeout = 0;

select label as "query", bench.median_ms(statement, runs) as "ms", bench.answered(statement) as "rows"
from (values
  ('one company''s invoices', $$select * from public.invoices where company_id = 'co-0-7'$$, 7),
  ('firm-wide, first page', format($$select * from public.invoices where company_id in (%s) limit 1000$$, :'firm_ids'), 7),
  ('firm-wide, a page in id order', format($$select * from public.invoices where company_id in (%s) order by id limit 1000 offset 1000$$, :'firm_ids'), 7),
  ('firm-wide, latest 1,000', format($$select * from public.invoices where company_id in (%s) order by date desc, id limit 1000$$, :'firm_ids'), 7),
  ('firm-wide, first page (rules only)', $$select * from public.invoices limit 1000$$, 7),
  ('count of the firm''s invoices', format($$select count(*) from public.invoices where company_id in (%s)$$, :'firm_ids'), 7),
  ('count of the firm''s invoices (rules only)', $$select count(*) from public.invoices$$, 7),
  ('the firm''s companies', $$select * from public.companies order by name$$, 7),
  ('register: 2 characters', $$select * from public.arbk_suggest('ga')$$, 7),
  ('register: 3 characters', $$select * from public.arbk_suggest('kra')$$, 7),
  ('register: 6 characters', $$select * from public.arbk_suggest('krasni')$$, 7),
  ('register: a name and a word', $$select * from public.arbk_suggest('gashi transp')$$, 7),
  ('register: 12 characters, no match', $$select * from public.arbk_suggest('qzxwvy qzxwv')$$, 7),
  ('register: 1,000 characters', format($$select * from public.arbk_suggest(%L)$$, left(repeat('tregtia ndërtimi ', 100), 1000)), 3),
  ('register: 10,000 characters', format($$select * from public.arbk_suggest(%L)$$, left(repeat('tregtia ndërtimi ', 1000), 10000)), 3)
) as q (label, statement, runs);
