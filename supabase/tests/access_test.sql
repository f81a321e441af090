-- One office never reaches another office's books; an owner sees only his company; an outside
-- accountant sees what he was invited to until the invitation is revoked; staff procedures answer
-- staff only; signed-out requests see nothing.
begin;
\ir fixture.sql
select plan(36);

-- Office A's accountant.
select test_helpers.act_as('ana@office-a.test');
select results_eq($$select id from public.companies order by id$$, array['co-a1', 'co-a2'],
                  'an office user sees the companies of his firm only');
select results_eq($$select id from public.invoices order by id$$, array['inv-a1-1', 'inv-a2-1'],
                  'and their invoices only');
select is_empty($$select 1 from public.partners where company_id = 'co-b1'$$, 'another office''s partners read as none');
select is(test_helpers.affected($$update public.invoices set gross = 0 where id = 'inv-b1-1'$$), 0,
          'another office''s invoice cannot be changed');
select is(test_helpers.affected($$delete from public.invoices where id = 'inv-b1-1'$$), 0, 'nor deleted');
select throws_ok($$insert into public.invoices (id, company_id, number) values ('forged', 'co-b1', 'F-1')$$, '42501', null,
                 'nor written into');
select throws_ok($$update public.invoices set company_id = 'co-b1' where id = 'inv-a1-1'$$, '42501', null,
                 'a row cannot be moved into another office''s company');
select throws_ok($$insert into public.companies (id, firm_id, name) values ('co-forged', 'firm-b', 'Forged')$$, '42501', null,
                 'a company cannot be made in another firm');
select lives_ok($$insert into public.companies (id, firm_id, name) values ('co-a3', 'firm-a', 'Client A3')$$,
                'a company is made in the user''s own firm');
select throws_ok($$update public.companies set firm_id = 'firm-b' where id = 'co-a1'$$, '42501', null,
                 'a company does not move to another firm');
select throws_ok($$select public.delete_company('co-b1')$$, '42501', null, 'another office''s company cannot be deleted');
select is_empty($$select 1 from public.audit_log where company_id = 'co-b1'$$, 'another office''s audit trail reads as none');
select throws_ok($$select * from public.audit_verify('co-b1')$$, '42501', null, 'nor can it be verified');
select throws_ok($$update public.profiles set role = 'owner', team_id = 'firm-b' where id = auth.uid()::text$$, '42501', null,
                 'a user cannot change his own role or firm');
select results_eq($$select email from public.profiles where role = 'owner'$$, array['ola@client-a1.test'],
                  'an office user sees the owner logins of his firm''s companies');
select throws_ok($$update public.firms set office_company_id = 'co-b1' where id = 'firm-a'$$, '42501', null,
                 'a firm''s own company must be one of its companies');
select results_eq($$select name from storage.objects where bucket_id = 'documents' order by name$$,
                  array['co-a1/contracts/d1-lease.pdf'], 'stored documents are reached by the company id of their path');
select throws_ok($$insert into storage.objects (bucket_id, name) values ('documents', 'co-b1/x/forged.pdf')$$, '42501', null,
                 'a file cannot be stored under another office''s company');
select throws_ok($$select public.fiscal_requests_list()$$, '42501', null, 'the staff list refuses a non-staff user');
select throws_ok($$select public.company_application_review('app-a', true, 'ok')$$, '42501', null,
                 'an applicant cannot approve his own application');
select is(public.is_staff(), false, 'an office user is not staff');

-- The owner login of co-a1.
select test_helpers.act_as('ola@client-a1.test');
select results_eq($$select id from public.companies$$, array['co-a1'], 'an owner sees only his company');
select results_eq($$select id from public.invoices$$, array['inv-a1-1'], 'and only its books');
select throws_ok($$select public.delete_company('co-a1')$$, '42501', null, 'an owner cannot delete his company');

-- An outside accountant invited to co-b1; and one whose invitation to co-a2 was revoked.
select test_helpers.act_as('xhe@outside.test');
select results_eq($$select id from public.companies$$, array['co-b1'], 'an invited accountant sees the company he accepted');
select test_helpers.act_as('rex@outside.test');
select is_empty($$select 1 from public.companies$$, 'an uninvited accountant sees nothing of the company');
select is_empty($$select 1 from public.invoices where company_id = 'co-a2'$$, 'nor its books');

-- An invitation is accepted only by the invited address.
select throws_ok($$select public.accountant_invite_accept('token-p')$$, '42501', null,
                 'another user cannot accept an invitation meant for someone else');

-- Signed out.
select test_helpers.act_as(null);
select throws_ok($$select 1 from public.companies$$, '42501', null, 'a signed-out request reads no company');
select results_eq($$select company_name, status from public.accountant_invite_info('token-p')$$,
                  $$values ('Client A1'::text, 'pending'::text)$$, 'the invitation page reads its invitation by token');
select is_empty($$select 1 from public.accountant_invite_info('token-r')$$, 'a revoked invitation is not shown');

-- Staff.
select test_helpers.act_as('sam@service.test');
select is(public.is_staff(), true, 'staff are staff');
select is(jsonb_array_length(public.fiscal_requests_list()), 1, 'staff list every fiscalisation request');
select ok(public.company_application_review('app-a', true, 'mirë') is not null, 'staff approve an application');
reset role;
select is((select c.tax_regime from public.companies c join public.company_applications a on a.company_id = c.id
           where a.id = 'app-a'), 'presumptive_services', 'the approved company is made from the application');

-- A new account.
insert into auth.users (id, email, raw_user_meta_data)
  values ('00000000-0000-0000-0000-000000000010', 'new@business.test', '{"name": "Biznesi i Ri"}');
select results_eq($$select p.team_id, p.role, f.name from public.profiles p join public.firms f on f.id = p.team_id
                    where p.email = 'new@business.test'$$,
                  $$values ('00000000-0000-0000-0000-000000000010'::text, 'accountant'::text, 'Biznesi i Ri'::text)$$,
                  'a new account gets its profile in a firm of its own');

select * from finish();
rollback;
