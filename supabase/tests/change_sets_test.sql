-- A change set is stored whole or not at all, as the signed-in user, once.
begin;
\ir fixture.sql
select plan(13);

select test_helpers.act_as('ana@office-a.test');

-- A set whose last change fails leaves nothing of the others.
select throws_ok($$select public.commit_change_set('set-1', '[
    {"op": "upsert", "table": "partners", "id": "p-a1", "company_id": "co-a1", "row": {"id": "p-a1", "company_id": "co-a1", "name": "Blerësi"}},
    {"op": "update", "table": "invoices", "id": "inv-a1-1", "company_id": "co-a1", "row": {"gross": 200}, "base": {"gross": 118}, "version": 1},
    {"op": "upsert", "table": "partners", "id": "p-a2", "company_id": "co-a1", "row": {"id": "p-a2", "company_id": "co-a1", "no_such_column": 1}}
  ]'::jsonb)$$, '42703', null, 'a change naming a column the table lacks refuses the set');
select is_empty($$select 1 from public.partners where id = 'p-a1'$$, 'the insert before it is not kept');
select results_eq($$select gross from public.invoices where id = 'inv-a1-1'$$, array[118.00::numeric], 'nor the update');
select is_empty($$select 1 from public.change_sets where set_id = 'set-1'$$, 'and the set is not remembered as applied');

-- A set touching a row of another office is refused whole.
select throws_ok($$select public.commit_change_set('set-2', '[
    {"op": "upsert", "table": "partners", "id": "p-a3", "company_id": "co-a1", "row": {"id": "p-a3", "company_id": "co-a1", "name": "Furnitori"}},
    {"op": "upsert", "table": "partners", "id": "p-b9", "company_id": "co-b1", "row": {"id": "p-b9", "company_id": "co-b1", "name": "Forged"}}
  ]'::jsonb)$$, '42501', null, 'a row written into another office''s company refuses the set');
select is_empty($$select 1 from public.partners where id = 'p-a3'$$, 'nothing of it is stored');
select throws_ok($$select public.commit_change_set('set-3', '[
    {"op": "upsert", "table": "audit_log", "id": "1", "company_id": "co-a1", "row": {"action": "insert"}}
  ]'::jsonb)$$, '42501', null, 'a table outside the fixed list is refused');

-- A stale change is refused whole.
select throws_ok($$select public.commit_change_set('set-4', '[
    {"op": "upsert", "table": "partners", "id": "p-a4", "company_id": "co-a1", "row": {"id": "p-a4", "company_id": "co-a1", "name": "Tjetër"}},
    {"op": "update", "table": "invoices", "id": "inv-a1-1", "company_id": "co-a1", "row": {"gross": 300}, "base": {"gross": 99}, "version": 7}
  ]'::jsonb)$$, 'MV409', null, 'an update made from a version that moved on refuses the set');
select is_empty($$select 1 from public.partners where id = 'p-a4'$$, 'the stale set stores nothing');

-- A set sent twice is applied once.
select lives_ok($$select public.commit_change_set('set-5', '[
    {"op": "update", "table": "invoices", "id": "inv-a1-1", "company_id": "co-a1", "row": {"gross": 236}, "base": {"gross": 118}, "version": 1},
    {"op": "upsert", "table": "journal_entries", "id": "je-a1", "company_id": "co-a1", "row": {"id": "je-a1", "company_id": "co-a1"}}
  ]'::jsonb)$$, 'a whole set is stored');
select is(public.commit_change_set('set-5', '[
    {"op": "delete", "table": "journal_entries", "id": "je-a1", "company_id": "co-a1"}
  ]'::jsonb) ->> 'repeated', 'true', 'the same set id again is answered as applied');
select results_eq($$select (select version from public.invoices where id = 'inv-a1-1'), (select count(*) from public.journal_entries where id = 'je-a1')$$,
                  $$values (2::bigint, 1::bigint)$$, 'and changes nothing more: one update, the entry still there');

select results_eq($$select (select count(*) from public.audit_log where row_id = 'inv-a1-1' and action = 'update'),
                          (select count(*) from public.audit_log where row_id = 'je-a1' and action = 'insert')$$,
                  $$values (1::bigint, 1::bigint)$$, 'the audit trail holds each change of the set, as for single writes');

select * from finish();
rollback;
