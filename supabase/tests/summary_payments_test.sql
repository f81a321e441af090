-- Summary invoices stored with a payment of their own lose it and its entry; other documents keep theirs.
begin;
\ir fixture.sql
select plan(4);

insert into public.invoices (id, company_id, kind, number, gross, doc_type, payments) values
  ('fp-a1', 'co-a1', 'sale', 'FP-2026-001', 70.80, 'summaryInvoice', '[{"id": "pay-fp", "amount": 70.80, "method": "cash"}]'),
  ('pos-a1', 'co-a1', 'sale', 'POS-2026-00001', 70.80, 'saleCash', '[{"id": "pay-pos", "amount": 70.80, "method": "cash"}]');
insert into public.journal_entries (id, company_id) values ('je-pay-pay-fp', 'co-a1'), ('je-pay-pay-pos', 'co-a1');

\ir ../migrations/20261216000300_summary_payments.sql

select results_eq($$select payments from public.invoices where id = 'fp-a1'$$, array['[]'::jsonb], 'the summary carries no payment');
select is_empty($$select 1 from public.journal_entries where id = 'je-pay-pay-fp'$$, 'its payment''s entry is gone');
select isnt_empty($$select 1 from public.journal_entries where id = 'je-pay-pay-pos'$$, 'the till sale''s entry stays');
select results_eq($$select jsonb_array_length(payments) from public.invoices where id = 'pos-a1'$$, array[1], 'and its payment');

select * from finish();
rollback;
