-- A summary invoice gathers till sales that were paid, each with its own payment and entry: it
-- carries no payment of its own and owes nothing. Summaries stored by earlier versions carried a
-- cash payment of what the sales were paid, and saving one from the editor posted an entry for it,
-- counting the till's money twice in the ledger. Those entries and payments go. Re-applicable.
delete from public.journal_entries as entry
 using public.invoices as summary, jsonb_array_elements(summary.payments) as payment
 where summary.doc_type = 'summaryInvoice'
   and jsonb_typeof(summary.payments) = 'array'
   and entry.company_id = summary.company_id
   and entry.id = 'je-pay-' || (payment ->> 'id');

update public.invoices
   set payments = '[]'::jsonb
 where doc_type = 'summaryInvoice'
   and payments <> '[]'::jsonb;
