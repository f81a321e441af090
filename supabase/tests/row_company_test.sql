-- A row stays in the company it was filed under: whoever moves it, the office's books and its trail
-- would lose it without a trace. Copying into another company is an insert there, and recorded.
begin;
\ir fixture.sql
select plan(9);

-- The outside accountant invited to co-b1 signed up with a firm of his own, where he makes a
-- company: he reaches both, and still cannot carry office B's rows over.
insert into public.firms (id, name) values ('firm-x', 'Xhe''s own');
update public.profiles set team_id = 'firm-x' where email = 'xhe@outside.test';
select test_helpers.act_as('xhe@outside.test');
select lives_ok($$insert into public.companies (id, firm_id, name) values ('co-x', 'firm-x', 'Xhe''s company')$$,
                'an outside accountant makes a company in his own firm');
select results_eq($$select id from public.companies order by id$$, array['co-b1', 'co-x'],
                  'and reaches it beside the company he was invited to');
select throws_ok($$update public.invoices set company_id = 'co-x' where id = 'inv-b1-1'$$, '42501',
                 'a row of invoices stays in its company: inv-b1-1 cannot move from co-b1 to co-x',
                 'he cannot move the office''s invoice into his own company');
select throws_ok($$insert into public.invoices (id, company_id, number) values ('inv-b1-1', 'co-x', 'F-2026-001')
                   on conflict (id) do update set company_id = excluded.company_id$$, '42501', null,
                 'nor by an upsert of the same id');
select lives_ok($$insert into public.invoices (id, company_id, number, gross) values ('inv-x-1', 'co-x', 'F-2026-001', 236.00)$$,
                'a copy is a new row of his company');
reset role;
select results_eq($$select row_id, company_id, action from public.audit_log where row_id in ('inv-b1-1', 'inv-x-1') order by id$$,
                  $$values ('inv-b1-1'::text, 'co-b1'::text, 'insert'::text), ('inv-x-1', 'co-x', 'insert')$$,
                  'the copy is recorded in his company''s trail, and the office''s row was never changed');

-- The tables no client writes move for nobody: not even the service's own functions.
select throws_ok($$update public.fiscal_devices set company_id = 'co-a1' where id = 'dev-b1'$$, '42501', null,
                 'a till stays in its company');
select throws_ok($$update public.fiscal_requests set company_id = 'co-a1' where id = 'req-b1'$$, '42501', null,
                 'a fiscalisation request stays in its company');
select throws_ok($$update public.companies set id = 'co-a9' where id = 'co-a2'$$, '42501', null,
                 'a company keeps its id');

select * from finish();
rollback;
