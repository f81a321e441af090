-- Row rules: who may read and write which rows. A signed-in user reaches a company's rows only
-- when the company is in app.reachable_companies() (his firm keeps it, he accepted an invitation
-- for it, or he is its client-side login); signed-out requests (anon) reach nothing but the
-- invitation lookup. The service's own key (service_role, used by the server functions) passes
-- every rule. A rule reads the user and the functions of the request once per statement
-- ("(select ...)"), never once per row.
--
-- Every statement can run again: a rule is dropped and made anew, a trigger replaced.

-- A row stays in the company it was filed under, whoever writes it: moved to another company it
-- would leave that company's books and its trail without a trace (the trail files a change under
-- the row's company). A company keeps its id for the same reason. Copying a row into another
-- company is an insert there, recorded in that company's trail.
create or replace function app.keep_row_company() returns trigger
language plpgsql as $$
begin
  if tg_table_name = 'companies' then
    if new.id is distinct from old.id then
      raise exception 'a company keeps its id (% cannot become %)', old.id, new.id using errcode = '42501';
    end if;
  elsif new.company_id is distinct from old.company_id then
    raise exception 'a row of % stays in its company: % cannot move from % to %', tg_table_name, old.id,
      old.company_id, new.company_id using errcode = '42501';
  end if;
  return new;
end
$$;

-- The company tables: one rule each for reading and writing, the versions and the audit trail.
do $$
declare
  t text;
  company_tables text[] := array[
    'invoices', 'partners', 'items', 'journal_entries', 'account_mappings', 'fixed_assets', 'tax_agreements',
    'period_closings', 'rent_contracts', 'vehicle_rentals', 'employees', 'payslips', 'leave_requests',
    'bank_accounts', 'bank_transactions', 'cash_movements', 'declarations', 'atk_books', 'pos_cashiers',
    'documents', 'document_folders'];
  -- Written only by the server functions of the tax authority; clients read them.
  read_only_tables text[] := array['fiscal_devices', 'fiscal_coupons'];
  versioned text[] := company_tables || read_only_tables || array[
    'companies', 'firms', 'profiles', 'company_accountants', 'company_applications', 'fiscal_requests',
    'assistant_chats', 'statement_forms'];
  audited text[] := company_tables || read_only_tables || array['companies', 'fiscal_requests'];
begin
  foreach t in array company_tables loop
    execute format('alter table public.%I enable row level security', t);
    execute format('revoke all on public.%I from anon', t);
    execute format('grant select, insert, update, delete on public.%I to authenticated', t);
    execute format('drop policy if exists company_rows on public.%I', t);
    execute format($p$create policy company_rows on public.%I for all to authenticated
                      using (company_id in (select app.reachable_companies()))
                      with check (company_id in (select app.reachable_companies()))$p$, t);
  end loop;
  foreach t in array read_only_tables loop
    execute format('alter table public.%I enable row level security', t);
    execute format('revoke all on public.%I from anon, authenticated', t);
    execute format('grant select on public.%I to authenticated', t);
    execute format('drop policy if exists company_rows_read on public.%I', t);
    execute format($p$create policy company_rows_read on public.%I for select to authenticated
                      using (company_id in (select app.reachable_companies()))$p$, t);
  end loop;
  foreach t in array versioned loop
    execute format('create or replace trigger bump_version before update on public.%I for each row execute function app.bump_version()', t);
  end loop;
  foreach t in array company_tables || read_only_tables || array['fiscal_requests', 'company_accountants'] loop
    execute format('create or replace trigger keep_company before update on public.%I for each row execute function app.keep_row_company()', t);
  end loop;
  foreach t in array audited loop
    execute format('create or replace trigger audit_row after insert or update or delete on public.%I for each row execute function app.audit_row()', t);
  end loop;
end
$$;

-- Companies: read and changed by those who reach them; made by users of an office for their own
-- firm; removed only through delete_company. A company never moves to another firm from a client.
alter table public.companies enable row level security;
revoke all on public.companies from anon, authenticated;
grant select, insert, update on public.companies to authenticated;
drop policy if exists companies_read on public.companies;
create policy companies_read on public.companies for select to authenticated using (id in (select app.reachable_companies()));
drop policy if exists companies_insert on public.companies;
create policy companies_insert on public.companies for insert to authenticated
  with check (firm_id is not null and firm_id = (select app.current_team()));
drop policy if exists companies_update on public.companies;
create policy companies_update on public.companies for update to authenticated
  using (id in (select app.reachable_companies()))
  with check (id in (select app.reachable_companies()));
create or replace function app.keep_company_firm() returns trigger
language plpgsql as $$
begin
  if new.firm_id is distinct from old.firm_id and current_user = 'authenticated' then
    raise exception 'a company does not move to another firm' using errcode = '42501';
  end if;
  return new;
end
$$;
create or replace trigger keep_company_firm before update on public.companies for each row execute function app.keep_company_firm();
create or replace trigger keep_company before update on public.companies for each row execute function app.keep_row_company();

-- Firms: a user reads and renames his own firm; its office company must be one of its companies.
alter table public.firms enable row level security;
revoke all on public.firms from anon, authenticated;
grant select on public.firms to authenticated;
grant update (name, is_office, office_company_id, banks) on public.firms to authenticated;
drop policy if exists firms_own on public.firms;
create policy firms_own on public.firms for select to authenticated using (id = (select app.current_team()));
drop policy if exists firms_own_update on public.firms;
create policy firms_own_update on public.firms for update to authenticated
  using (id = (select app.current_team()))
  with check (id = (select app.current_team()) and (office_company_id is null or exists (
    select 1 from public.companies c where c.id = office_company_id and c.firm_id = firms.id)));

-- Profiles: made by the service with the account. A user reads his own; an office user also reads
-- the owner logins of companies his firm keeps (the access dialog shows their e-mail). A user
-- changes only his name, e-mail and reminders: never his role, firm or company.
alter table public.profiles enable row level security;
revoke all on public.profiles from anon, authenticated;
grant select on public.profiles to authenticated;
grant update (name, email, reminder_email, reminder_days) on public.profiles to authenticated;
drop policy if exists profiles_own on public.profiles;
create policy profiles_own on public.profiles for select to authenticated using (id = (select auth.uid())::text);
drop policy if exists profiles_owner_logins on public.profiles;
create policy profiles_owner_logins on public.profiles for select to authenticated
  using (role = 'owner' and company_id is not null and company_id in (select app.kept_companies()));
drop policy if exists profiles_own_update on public.profiles;
create policy profiles_own_update on public.profiles for update to authenticated
  using (id = (select auth.uid())::text) with check (id = (select auth.uid())::text);

-- Invitations: read by those who reach the company; made, accepted and revoked only through the
-- server function and the procedures.
alter table public.company_accountants enable row level security;
revoke all on public.company_accountants from anon, authenticated;
grant select (id, company_id, email, status, created_at) on public.company_accountants to authenticated;
drop policy if exists invites_read on public.company_accountants;
create policy invites_read on public.company_accountants for select to authenticated
  using (company_id in (select app.reachable_companies()));

-- Applications: the applying firm (or a user without a firm, by his own id) inserts, reads and
-- withdraws its pending ones; staff decide them through the procedures.
create or replace function app.applying_firm() returns text
language sql stable as $$
  select coalesce(app.current_team(), (select auth.uid())::text)
$$;
grant execute on function app.applying_firm() to authenticated, service_role;
alter table public.company_applications enable row level security;
revoke all on public.company_applications from anon, authenticated;
grant select, insert, delete on public.company_applications to authenticated;
drop policy if exists applications_read on public.company_applications;
create policy applications_read on public.company_applications for select to authenticated
  using (firm_id = (select app.applying_firm()));
drop policy if exists applications_insert on public.company_applications;
create policy applications_insert on public.company_applications for insert to authenticated
  with check (firm_id = (select app.applying_firm()) and applicant_id = (select auth.uid())::text and status = 'pending'
              and review_note is null and reviewed_by is null and reviewed_at is null and company_id is null);
drop policy if exists applications_withdraw on public.company_applications;
create policy applications_withdraw on public.company_applications for delete to authenticated
  using (firm_id = (select app.applying_firm()) and status = 'pending');

-- Fiscalisation requests: a company's users insert, read and withdraw (while pending) its requests.
alter table public.fiscal_requests enable row level security;
revoke all on public.fiscal_requests from anon, authenticated;
grant select, insert, delete on public.fiscal_requests to authenticated;
drop policy if exists fiscal_requests_read on public.fiscal_requests;
create policy fiscal_requests_read on public.fiscal_requests for select to authenticated
  using (company_id in (select app.reachable_companies()));
drop policy if exists fiscal_requests_insert on public.fiscal_requests;
create policy fiscal_requests_insert on public.fiscal_requests for insert to authenticated
  with check (company_id in (select app.reachable_companies()) and status = 'pending' and review_note is null and reviewed_by is null);
drop policy if exists fiscal_requests_withdraw on public.fiscal_requests;
create policy fiscal_requests_withdraw on public.fiscal_requests for delete to authenticated
  using (company_id in (select app.reachable_companies()) and status = 'pending');

-- The audit trail: read by those who reach the company; written only by the trigger.
alter table public.audit_log enable row level security;
revoke all on public.audit_log from anon, authenticated;
grant select on public.audit_log to authenticated;
drop policy if exists audit_read on public.audit_log;
create policy audit_read on public.audit_log for select to authenticated using (company_id in (select app.reachable_companies()));

-- A user's own rows: phone captures and assistant chats.
alter table public.captures enable row level security;
revoke all on public.captures from anon, authenticated;
grant select, insert, update, delete on public.captures to authenticated;
drop policy if exists captures_own on public.captures;
create policy captures_own on public.captures for all to authenticated
  using (user_id = (select auth.uid())::text) with check (user_id = (select auth.uid())::text);

alter table public.assistant_chats enable row level security;
revoke all on public.assistant_chats from anon, authenticated;
grant select, insert, update, delete on public.assistant_chats to authenticated;
drop policy if exists chats_own on public.assistant_chats;
create policy chats_own on public.assistant_chats for all to authenticated
  using (user_id = (select auth.uid())::text) with check (user_id = (select auth.uid())::text);

-- An office's statement forms.
alter table public.statement_forms enable row level security;
revoke all on public.statement_forms from anon, authenticated;
grant select, insert, update, delete on public.statement_forms to authenticated;
drop policy if exists statement_forms_own on public.statement_forms;
create policy statement_forms_own on public.statement_forms for all to authenticated
  using (firm_id = (select app.current_team())) with check (firm_id = (select app.current_team()));

-- The business register copy: read through arbk_suggest only.
alter table public.arbk_businesses enable row level security;
revoke all on public.arbk_businesses from anon, authenticated;

-- Staff list: nobody but the service.
revoke all on app.staff_members from anon, authenticated;

-- Storage: "documents" holds a company's files under "<company id>/…"; "applications" holds
-- certificates under "<firm id>/<application id>/…", readable by the applying firm and by staff.
insert into storage.buckets (id, name, public) values ('documents', 'documents', false), ('applications', 'applications', false)
  on conflict (id) do nothing;
drop policy if exists documents_files on storage.objects;
create policy documents_files on storage.objects for all to authenticated
  using (bucket_id = 'documents' and (storage.foldername(name))[1] in (select app.reachable_companies()))
  with check (bucket_id = 'documents' and (storage.foldername(name))[1] in (select app.reachable_companies()));
drop policy if exists application_files_own on storage.objects;
create policy application_files_own on storage.objects for all to authenticated
  using (bucket_id = 'applications' and (storage.foldername(name))[1] = (select app.applying_firm()))
  with check (bucket_id = 'applications' and (storage.foldername(name))[1] = (select app.applying_firm()));
drop policy if exists application_files_staff on storage.objects;
create policy application_files_staff on storage.objects for select to authenticated
  using (bucket_id = 'applications' and (select public.is_staff()));
