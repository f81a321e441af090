-- What the client roles hold: exactly what the row rules are written for, nothing more. The service
-- gives "anon" and "authenticated" every privilege on each new table, sequence and function by
-- default (TRUNCATE, TRIGGER and REFERENCES included, and the use of every sequence): a TRUNCATE
-- passes no row rule and no row trigger, so it would empty every office's table without a trace in
-- the trail. This migration runs after every table, function and sequence exists and takes back
-- what no rule governs; later migrations start from nothing and grant what their rules cover.

-- Later objects made by the role that applies the migrations inherit nothing.
alter default privileges in schema public revoke all on tables from anon, authenticated;
alter default privileges in schema public revoke all on sequences from anon, authenticated;
alter default privileges in schema public revoke all on functions from anon, authenticated;
alter default privileges in schema app revoke all on tables from anon, authenticated;
alter default privileges in schema app revoke all on sequences from anon, authenticated;
alter default privileges in schema app revoke all on functions from anon, authenticated;
alter default privileges revoke execute on functions from public;

-- The tables: a signed-out request reads and writes none (the invitation lookup is a function);
-- a signed-in one keeps the reads and writes its rules were written for, and never TRUNCATE (past
-- every rule and trigger), TRIGGER or REFERENCES. No client writes through a sequence.
revoke all on all tables in schema public, app from anon;
revoke truncate, trigger, references on all tables in schema public, app from authenticated;
revoke all on all sequences in schema public, app from anon, authenticated;

-- The functions: none by default (PUBLIC holds EXECUTE on every new function unless taken back).
-- Each migration grants its functions to whom may call them; the functions of installed
-- extensions are the service's and stay as they are.
do $$
declare
  f regprocedure;
begin
  for f in
    select p.oid::regprocedure from pg_proc p join pg_namespace n on n.oid = p.pronamespace
    where n.nspname in ('public', 'app')
      and not exists (select 1 from pg_depend d
                      where d.classid = 'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e')
  loop
    execute format('revoke execute on function %s from public, anon', f);
  end loop;
end
$$;
-- The invitation page reads its invitation before its accountant has an account.
grant execute on function public.accountant_invite_info(text) to anon, authenticated;
