-- The audit trigger records each change with its author and chains it; a row altered behind the
-- trigger breaks the chain; every update raises the row's version; deleting a company removes
-- what is filed under it.
begin;
\ir fixture.sql
select plan(18);

select test_helpers.act_as('ana@office-a.test');
update public.invoices set gross = 120.50, status = 'issued' where id = 'inv-a1-1';
select is((select version from public.invoices where id = 'inv-a1-1'), 2::bigint, 'an update raises the version by one');
select is(test_helpers.affected($$update public.invoices set note = 'stale' where id = 'inv-a1-1' and version = 1$$), 0,
          'an update from a stale version changes nothing');
select is(test_helpers.affected($$update public.invoices set note = 'fresh' where id = 'inv-a1-1' and version = 2$$), 1,
          'an update from the stored version goes through');

select results_eq(
  $$select action, actor_email, label, (before ->> 'gross')::numeric, (after ->> 'gross')::numeric
    from public.audit_log where company_id = 'co-a1' and table_name = 'invoices' and action = 'update' order by id limit 1$$,
  $$values ('update'::text, 'ana@office-a.test'::text, 'F-2026-001'::text, 118.00::numeric, 120.50::numeric)$$,
  'the trigger records the change, its author, the row''s label and both sides');
select results_eq(
  $$select array(select jsonb_object_keys(before) order by 1), array(select jsonb_object_keys(after) order by 1)
    from public.audit_log where company_id = 'co-a1' and table_name = 'invoices' and action = 'update' order by id limit 1$$,
  $$values (array['company_id', 'gross', 'id', 'kind', 'status'], array['company_id', 'gross', 'id', 'kind', 'status'])$$,
  'an update records the columns it changed and those that say which row it was');
update public.companies set stamp_base64 = repeat('A', 300000), logo_base64 = repeat('B', 100000) where id = 'co-a1';
update public.companies set is_archived = true where id = 'co-a1';
select results_eq(
  $$select after, octet_length(before::text) < 200 from public.audit_log where company_id = 'co-a1' and table_name = 'companies'
    and action = 'update' order by id desc limit 1$$,
  $$values ('{"id": "co-a1", "is_archived": true}'::jsonb, true)$$,
  'a company''s one flag changed records that flag, not its images');
select ok((select after ->> 'stamp_base64' = '300000 characters, sha256 ' || encode(sha256(convert_to(repeat('A', 300000), 'UTF8')), 'hex')
           and octet_length(after::text) < 400
           from public.audit_log where company_id = 'co-a1' and table_name = 'companies' and action = 'update'
           order by id desc limit 1 offset 1),
          'a changed image is recorded by its length and hash');
-- A session that names the company as being deleted does not switch its trail off.
select set_config('app.deleting_company', 'co-a1', true);
update public.invoices set note = 'unlogged?' where id = 'inv-a1-1';
select is((select after ->> 'note' from public.audit_log where company_id = 'co-a1' order by id desc limit 1), 'unlogged?',
          'no setting of the session switches the trail off');
insert into public.partners (id, company_id, name) values ('p-a1', 'co-a1', 'Blerësi');
delete from public.partners where id = 'p-a1';
select results_eq($$select action from public.audit_log where company_id = 'co-a1' and row_id = 'p-a1' order by id$$,
                  array['insert', 'delete'], 'inserts and deletes are recorded too');
select throws_ok($$insert into public.audit_log (company_id, table_name, action, hash) values ('co-a1', 'invoices', 'insert', 'x')$$,
                 '42501', null, 'a client cannot write the audit trail');
select throws_ok($$delete from public.audit_log where company_id = 'co-a1'$$, '42501', null, 'nor remove from it');
select results_eq($$select ok, broken_id from public.audit_verify('co-a1')$$, $$values (true, null::bigint)$$,
                  'an untouched chain verifies');

-- Someone with the database's own rights alters a recorded change.
reset role;
update public.audit_log set after = jsonb_set(after, '{gross}', '1.00')
  where id = (select min(id) from public.audit_log where company_id = 'co-a1' and action = 'update');
select test_helpers.act_as('ana@office-a.test');
select results_eq($$select ok, broken_id = (select min(id) from public.audit_log where company_id = 'co-a1' and action = 'update')
                    from public.audit_verify('co-a1')$$,
                  $$values (false, true)$$, 'an altered row breaks the chain at that row');

-- Deleting a company.
select lives_ok($$select public.delete_company('co-a1')$$, 'the keeping office deletes its company');
reset role;
select is_empty($$select 1 from public.invoices where company_id = 'co-a1'$$, 'its invoices go with it');
select is_empty($$select 1 from public.audit_log where company_id = 'co-a1'$$, 'its audit trail goes with it');
select is_empty($$select 1 from storage.objects where name like 'co-a1/%'$$, 'its stored files go with it');
select is((select count(*)::int from public.invoices where company_id = 'co-b1'), 1, 'another office''s books stay');

select * from finish();
rollback;
