-- What the client roles hold, exactly: per role and table (or column, or function) every privilege
-- granted to "anon", "authenticated" or PUBLIC in our schemas. A grant the rules are not written for
-- (TRUNCATE passes every rule and trigger; a sequence's reset breaks the trail's order) shows here
-- as a difference; so does a new table or function that forgot its grants. Functions of installed
-- extensions (and their views) are the service's and left out.
begin;
\ir fixture.sql
select plan(5);

create function pg_temp.client_grants() returns table (object text, grantee text, privileges text)
language sql stable as $q$
  with client(oid, name) as (
    select 0::oid, 'public' union all select oid, rolname::text from pg_roles where rolname in ('anon', 'authenticated')
  ), grants as (
    select case when n.nspname = 'public' then '' else n.nspname || '.' end || c.relname as object, a.grantee,
           a.privilege_type
    from pg_class c join pg_namespace n on n.oid = c.relnamespace
    cross join lateral aclexplode(coalesce(c.relacl, acldefault(case when c.relkind = 'S' then 's' else 'r' end::"char",
                                                                c.relowner))) a
    where n.nspname in ('public', 'app') and c.relkind in ('r', 'p', 'v', 'm', 'S')
      and not exists (select 1 from pg_depend d where d.classid = 'pg_class'::regclass and d.objid = c.oid and d.deptype = 'e')
    union all
    select case when n.nspname = 'public' then '' else n.nspname || '.' end || c.relname || '(' || t.attname || ')',
           a.grantee, a.privilege_type
    from pg_attribute t join pg_class c on c.oid = t.attrelid join pg_namespace n on n.oid = c.relnamespace
    cross join lateral aclexplode(t.attacl) a
    where n.nspname in ('public', 'app') and t.attacl is not null
    union all
    select p.oid::regprocedure::text, a.grantee, a.privilege_type
    from pg_proc p join pg_namespace n on n.oid = p.pronamespace
    cross join lateral aclexplode(coalesce(p.proacl, acldefault('f', p.proowner))) a
    where n.nspname in ('public', 'app')
      and not exists (select 1 from pg_depend d where d.classid = 'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e')
  )
  select g.object, client.name, string_agg(lower(g.privilege_type), ', ' order by g.privilege_type)
  from grants g join client on client.oid = g.grantee
  group by g.object, client.name
$q$;

select results_eq($$select * from pg_temp.client_grants() order by 1, 2$$, $$values
  ('account_mappings', 'authenticated', 'delete, insert, select, update'),
  ('accountant_invite_accept(text)', 'authenticated', 'execute'),
  ('accountant_invite_info(text)', 'anon', 'execute'),
  ('accountant_invite_info(text)', 'authenticated', 'execute'),
  ('accountant_invite_revoke(text)', 'authenticated', 'execute'),
  ('app.applying_firm()', 'authenticated', 'execute'),
  ('app.can_access_company(text)', 'authenticated', 'execute'),
  ('app.current_email()', 'authenticated', 'execute'),
  ('app.current_team()', 'authenticated', 'execute'),
  ('app.current_user_id()', 'authenticated', 'execute'),
  ('app.keeps_company(text)', 'authenticated', 'execute'),
  ('app.kept_companies()', 'authenticated', 'execute'),
  ('app.reachable_companies()', 'authenticated', 'execute'),
  ('app.row_holds(jsonb,jsonb)', 'authenticated', 'execute'),
  ('arbk_suggest(text,integer)', 'authenticated', 'execute'),
  ('assistant_chats', 'authenticated', 'delete, insert, select, update'),
  ('atk_books', 'authenticated', 'delete, insert, select, update'),
  ('audit_log', 'authenticated', 'select'),
  ('audit_verify(text)', 'authenticated', 'execute'),
  ('bank_accounts', 'authenticated', 'delete, insert, select, update'),
  ('bank_transactions', 'authenticated', 'delete, insert, select, update'),
  ('captures', 'authenticated', 'delete, insert, select, update'),
  ('cash_movements', 'authenticated', 'delete, insert, select, update'),
  ('change_sets', 'authenticated', 'insert, select'),
  ('commit_change_set(text,jsonb)', 'authenticated', 'execute'),
  ('companies', 'authenticated', 'insert, select, update'),
  ('company_accountants(company_id)', 'authenticated', 'select'),
  ('company_accountants(created_at)', 'authenticated', 'select'),
  ('company_accountants(email)', 'authenticated', 'select'),
  ('company_accountants(id)', 'authenticated', 'select'),
  ('company_accountants(status)', 'authenticated', 'select'),
  ('company_application_review(text,boolean,text)', 'authenticated', 'execute'),
  ('company_applications', 'authenticated', 'delete, insert, select'),
  ('company_applications_list()', 'authenticated', 'execute'),
  ('declarations', 'authenticated', 'delete, insert, select, update'),
  ('delete_company(text)', 'authenticated', 'execute'),
  ('document_folders', 'authenticated', 'delete, insert, select, update'),
  ('documents', 'authenticated', 'delete, insert, select, update'),
  ('employees', 'authenticated', 'delete, insert, select, update'),
  ('firms', 'authenticated', 'select'),
  ('firms(banks)', 'authenticated', 'update'),
  ('firms(is_office)', 'authenticated', 'update'),
  ('firms(name)', 'authenticated', 'update'),
  ('firms(office_company_id)', 'authenticated', 'update'),
  ('fiscal_coupons', 'authenticated', 'select'),
  ('fiscal_devices', 'authenticated', 'select'),
  ('fiscal_request_review(text,boolean,text,text)', 'authenticated', 'execute'),
  ('fiscal_requests', 'authenticated', 'delete, insert, select'),
  ('fiscal_requests_list()', 'authenticated', 'execute'),
  ('fixed_assets', 'authenticated', 'delete, insert, select, update'),
  ('invoices', 'authenticated', 'delete, insert, select, update'),
  ('is_staff()', 'authenticated', 'execute'),
  ('items', 'authenticated', 'delete, insert, select, update'),
  ('journal_entries', 'authenticated', 'delete, insert, select, update'),
  ('leave_requests', 'authenticated', 'delete, insert, select, update'),
  ('partners', 'authenticated', 'delete, insert, select, update'),
  ('payslips', 'authenticated', 'delete, insert, select, update'),
  ('period_closings', 'authenticated', 'delete, insert, select, update'),
  ('pos_cashiers', 'authenticated', 'delete, insert, select, update'),
  ('profiles', 'authenticated', 'select'),
  ('profiles(email)', 'authenticated', 'update'),
  ('profiles(name)', 'authenticated', 'update'),
  ('profiles(reminder_days)', 'authenticated', 'update'),
  ('profiles(reminder_email)', 'authenticated', 'update'),
  ('rent_contracts', 'authenticated', 'delete, insert, select, update'),
  ('statement_forms', 'authenticated', 'delete, insert, select, update'),
  ('tax_agreements', 'authenticated', 'delete, insert, select, update'),
  ('vehicle_rentals', 'authenticated', 'delete, insert, select, update')
$$, 'the client roles hold exactly the privileges the row rules and procedures are written for');

-- What the default privileges give a table and a function made by a later migration: nothing.
create table public.later_table (id text primary key);
create function public.later_function() returns integer language sql as $$ select 1 $$;
select is_empty($$select * from pg_temp.client_grants() where object in ('later_table', 'later_function()')$$,
                'a later table or function gives the client roles nothing until its migration grants it');


select test_helpers.act_as('ana@office-a.test');
select throws_ok($$truncate public.invoices$$, '42501', null, 'a signed-in user cannot empty a table past its rules');
select throws_ok($$select setval('public.audit_log_id_seq', 1)$$, '42501', null, 'nor reset the trail''s numbering');
select test_helpers.act_as(null);
select throws_ok($$select public.is_staff()$$, '42501', null, 'a signed-out request cannot even ask who is staff');

select * from finish();
rollback;
