-- A company's books: one table per kind of record the application keeps, with the columns its
-- codec writes (hosted_schema_test compares the two). Every row belongs to one company and goes
-- with it (ON DELETE CASCADE); dates are ISO dates, moments are timestamps, money is numeric,
-- fiscal amounts are whole cents, enumerations are stored by name, nested values are JSON.

create table if not exists public.invoices (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  kind text not null default 'sale',
  number text,
  supplier_number text,
  partner_id text,
  partner_name text,
  date date,
  due_date date,
  status text not null default 'draft',
  note text,
  intro text,
  currency text not null default 'EUR',
  reverse_charge boolean not null default false,
  net numeric not null default 0,
  vat numeric not null default 0,
  gross numeric not null default 0,
  agent_id text,
  agent_name text,
  shift_id text,
  cashier text,
  return_of text,
  doc_type text,
  extra jsonb not null default '{}'::jsonb,
  lines jsonb not null default '[]'::jsonb,
  payments jsonb not null default '[]'::jsonb,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists invoices_company_date on public.invoices (company_id, date);

create table if not exists public.partners (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  name text not null default '',
  kind text not null default 'both',
  nui text,
  fiscal_number text,
  vat_number text,
  address text,
  city text,
  country text,
  email text,
  phone text,
  payment_term_days integer,
  is_individual boolean not null default false,
  is_archived boolean not null default false,
  id_number text,
  license_number text,
  document_note text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists partners_company on public.partners (company_id);

create table if not exists public.items (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  name text not null default '',
  code text,
  unit text,
  sale_price numeric not null default 0,
  purchase_price numeric not null default 0,
  vat_rate text not null default 'standard',
  is_service boolean not null default false,
  tracks_stock boolean not null default false,
  stock numeric not null default 0,
  revenue_account text,
  expense_account text,
  is_archived boolean not null default false,
  category text,
  station text,
  barcodes jsonb not null default '[]'::jsonb,
  atk_unit text,
  atk_category text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists items_company on public.items (company_id);

create table if not exists public.journal_entries (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  date date,
  description text,
  source text not null default 'manual',
  source_id text,
  number integer not null default 0,
  lines jsonb not null default '[]'::jsonb,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists journal_entries_company_date on public.journal_entries (company_id, date);
create index if not exists journal_entries_source on public.journal_entries (company_id, source, source_id);

create table if not exists public.account_mappings (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  mapping jsonb not null default '{}'::jsonb,
  updated_at timestamptz,
  version bigint not null default 1
);
create index if not exists account_mappings_company on public.account_mappings (company_id);

create table if not exists public.fixed_assets (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  name text not null default '',
  purchase_date date,
  cost numeric not null default 0,
  useful_life_years integer not null default 5,
  category text not null default 'other',
  account text,
  residual_value numeric not null default 0,
  depreciated_through date,
  accumulated numeric not null default 0,
  is_disposed boolean not null default false,
  plate text,
  vin text,
  odometer integer,
  sold_on date,
  sold_price numeric,
  sold_to text,
  note text,
  vehicle_class text,
  daily_rate numeric not null default 0,
  fuel_type text,
  gearbox text,
  seats integer,
  service_until date,
  service_note text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists fixed_assets_company on public.fixed_assets (company_id);

create table if not exists public.tax_agreements (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  number text,
  tax_kind text,
  signed_on date,
  total numeric not null default 0,
  down_percent numeric not null default 0,
  months integer not null default 12,
  first_due date,
  instalments jsonb not null default '[]'::jsonb,
  status text not null default 'active',
  note text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists tax_agreements_company on public.tax_agreements (company_id);

create table if not exists public.period_closings (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  period text not null,
  stage text check (stage in ('processing', 'review', 'ready', 'submitted')),
  books_done boolean,
  vat_done boolean,
  payroll_done boolean,
  submitted_done boolean,
  note text,
  updated_at timestamptz,
  version bigint not null default 1
);
create index if not exists period_closings_company_period on public.period_closings (company_id, period);

create table if not exists public.rent_contracts (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  partner_id text,
  partner_name text,
  description text,
  monthly_rent numeric not null default 0,
  withholds boolean not null default true,
  account text,
  starts_on date,
  ends_on date,
  posted_through date,
  is_active boolean not null default true,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists rent_contracts_company on public.rent_contracts (company_id);

create table if not exists public.vehicle_rentals (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  number text,
  asset_id text,
  partner_id text,
  partner_name text,
  id_number text,
  driver_license text,
  phone text,
  picked_at timestamptz,
  due_at timestamptz,
  returned_at timestamptz,
  daily_rate numeric not null default 0,
  deposit numeric not null default 0,
  extras numeric not null default 0,
  extras_note text,
  km_out integer,
  km_in integer,
  km_limit integer,
  fuel_out text,
  fuel_in text,
  pickup_place text,
  return_place text,
  condition_out text,
  condition_in text,
  abroad_allowed boolean not null default false,
  status text not null default 'open',
  payment_method text,
  invoice_id text,
  note text,
  discount_percent numeric not null default 0,
  discount_note text,
  extras_items jsonb not null default '[]'::jsonb,
  second_driver text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists vehicle_rentals_company_picked on public.vehicle_rentals (company_id, picked_at);

-- Written by the server functions that talk to the tax authority, never by the application.
create table if not exists public.fiscal_devices (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  environment text not null default 'test',
  business_id bigint not null default 0,
  branch_id bigint not null default 1,
  pos_id bigint not null default 1,
  application_id bigint not null default 0,
  operator_id text,
  location text,
  fiscalization_no text,
  certificate_pem text,
  status text not null default 'pending',
  last_coupon_id bigint not null default 0,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists fiscal_devices_company on public.fiscal_devices (company_id);

create table if not exists public.fiscal_coupons (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  device_id text,
  invoice_id text,
  coupon_id bigint not null default 0,
  daily_no integer not null default 1,
  type text not null default 'sale',
  reference_no bigint not null default 0,
  verification_no text,
  issued_at timestamptz,
  total bigint not null default 0,
  total_tax bigint not null default 0,
  total_no_tax bigint not null default 0,
  total_discount bigint not null default 0,
  tax_groups jsonb not null default '[]'::jsonb,
  items jsonb not null default '[]'::jsonb,
  payments jsonb not null default '[]'::jsonb,
  qr_code text,
  transaction_no text,
  status text not null default 'offline',
  error text,
  reason text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists fiscal_coupons_company_issued on public.fiscal_coupons (company_id, issued_at);

create table if not exists public.employees (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  name text not null default '',
  personal_number text,
  position text,
  gross_salary numeric not null default 0,
  start_date date,
  end_date date,
  iban text,
  is_primary_employer boolean not null default true,
  is_active boolean not null default true,
  address text,
  contract_kind text,
  probation text,
  weekly_hours numeric,
  work_hours text,
  break_minutes integer,
  annual_leave_days integer,
  contract_signed_on date,
  contract_place text,
  employment_type text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists employees_company on public.employees (company_id);

create table if not exists public.payslips (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  employee_id text,
  employee_name text,
  year integer not null,
  month integer not null check (month between 0 and 12),
  gross numeric not null default 0,
  bonus numeric not null default 0,
  deductions numeric not null default 0,
  pension_employee numeric not null default 0,
  pension_employer numeric not null default 0,
  income_tax numeric not null default 0,
  net numeric not null default 0,
  is_posted boolean not null default false,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists payslips_company_month on public.payslips (company_id, year, month);

create table if not exists public.leave_requests (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  employee_id text,
  employee_name text,
  kind text not null default 'annual',
  from_date date,
  to_date date,
  days numeric not null default 1,
  status text not null default 'requested',
  note text,
  decision_note text,
  requested_on date,
  decided_on date,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists leave_requests_company on public.leave_requests (company_id);

create table if not exists public.bank_accounts (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  name text not null default '',
  bank_name text,
  iban text,
  is_cash boolean not null default false,
  ledger_account text,
  opening_balance numeric not null default 0,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists bank_accounts_company on public.bank_accounts (company_id);

create table if not exists public.bank_transactions (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  bank_account_id text,
  date date,
  amount numeric not null default 0,
  description text,
  counterparty text,
  reference text,
  matched_invoice_id text,
  matched_account text,
  journal_entry_id text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists bank_transactions_company_date on public.bank_transactions (company_id, date);

create table if not exists public.cash_movements (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  date date,
  kind text not null default 'in',
  amount numeric not null default 0,
  description text,
  cashier text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists cash_movements_company_date on public.cash_movements (company_id, date);

create table if not exists public.declarations (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  company_name text,
  type text not null,
  period text not null,
  boxes jsonb not null default '{}'::jsonb,
  total numeric not null default 0,
  status text not null default 'draft',
  note text,
  created_at timestamptz,
  submitted_at timestamptz,
  version bigint not null default 1
);
create index if not exists declarations_company_period on public.declarations (company_id, period);

create table if not exists public.atk_books (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  company_name text,
  kind text not null default 'sales',
  period text not null,
  rows jsonb not null default '[]'::jsonb,
  rows_count integer not null default 0,
  total numeric not null default 0,
  source text not null default 'registered',
  vat boolean not null default true,
  created_at timestamptz,
  version bigint not null default 1
);
create index if not exists atk_books_company_period on public.atk_books (company_id, period);

create table if not exists public.pos_cashiers (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  name text not null default '',
  pin_hash text not null default '',
  is_active boolean not null default true,
  employee_id text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists pos_cashiers_company on public.pos_cashiers (company_id);

create table if not exists public.documents (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  folder text not null default '',
  name text not null default '',
  path text not null default '',
  size bigint not null default 0,
  mime text,
  note text,
  linked_invoice_id text,
  uploaded_by text,
  uploaded_by_name text,
  created_at timestamptz not null default now(),
  version bigint not null default 1
);
create index if not exists documents_company_created on public.documents (company_id, created_at);

create table if not exists public.document_folders (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  key text not null,
  title text not null default '',
  sort integer not null default 0,
  version bigint not null default 1,
  unique (company_id, key)
);

create table if not exists public.fiscal_requests (
  id text primary key,
  company_id text not null references public.companies (id) on delete cascade,
  kind text not null check (kind in ('unit', 'pos')),
  status text not null default 'pending' check (status in ('pending', 'approved', 'rejected')),
  details jsonb not null default '{}'::jsonb,
  note text,
  review_note text,
  reviewed_by text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists fiscal_requests_company on public.fiscal_requests (company_id, created_at desc);

-- A copy of the business register that the name fields look up (loaded by the project's owner).
create table if not exists public.arbk_businesses (
  nui text primary key,
  name text not null,
  trade_name text,
  kind text,
  status text,
  municipality text
);
-- The lookup (arbk_suggest) searches inside names and trade names by trigrams and matches the
-- beginning of either for one or two letters.
drop index if exists public.arbk_businesses_name;
create index if not exists arbk_businesses_name_prefix on public.arbk_businesses (lower(name) text_pattern_ops);
create index if not exists arbk_businesses_trade_name_prefix on public.arbk_businesses (lower(trade_name) text_pattern_ops);
create index if not exists arbk_businesses_name_trgm on public.arbk_businesses using gin (name extensions.gin_trgm_ops);
create index if not exists arbk_businesses_trade_name_trgm on public.arbk_businesses using gin (trade_name extensions.gin_trgm_ops);

-- What belongs to a user or an office rather than a company.

-- A computer's request for a photo taken by a phone (the phone page fills image_base64).
create table if not exists public.captures (
  token text primary key check (length(token) >= 14),
  user_id text not null,
  kind text not null check (kind in ('stamp', 'signature', 'both')),
  image_base64 text,
  media_type text,
  created_at timestamptz not null default now()
);
create index if not exists captures_user on public.captures (user_id);

create table if not exists public.assistant_chats (
  id text primary key,
  firm_id text,
  user_id text not null,
  title text,
  messages jsonb not null default '[]'::jsonb,
  updated_at timestamptz,
  version bigint not null default 1
);
create index if not exists assistant_chats_user on public.assistant_chats (user_id, updated_at desc);

create table if not exists public.statement_forms (
  id text primary key,
  firm_id text not null,
  base text not null check (base in ('is', 'bs', 'cf', 'eq')),
  name text,
  rows jsonb not null default '[]'::jsonb,
  version bigint not null default 1
);
create index if not exists statement_forms_firm on public.statement_forms (firm_id);
