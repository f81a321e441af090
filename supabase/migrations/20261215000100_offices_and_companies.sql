-- Offices, their users and their companies: the tables every row rule is decided from, and the
-- functions that decide who may reach a company. Ids are texts (the application makes UUIDs, and
-- a few derived records carry composed ids); a user's id is the text of his auth user id.

create extension if not exists pgcrypto;
-- Trigram indexes for the business-register lookup (the service keeps extensions in their own schema).
create schema if not exists extensions;
create extension if not exists pg_trgm with schema extensions;

create schema if not exists app;
grant usage on schema app to anon, authenticated, service_role;

-- Every updated row carries a version that the service raises by one on each update; a save
-- names the version it started from and changes nothing when the row moved on since.
create or replace function app.bump_version() returns trigger
language plpgsql as $$
begin
  new.version := old.version + 1;
  return new;
end
$$;

-- A firm: an accounting office keeping many companies, or a business keeping its own.
create table if not exists public.firms (
  id text primary key,
  name text,
  is_office boolean not null default false,
  office_company_id text,
  banks jsonb,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);

-- One row per user, made by the service when the account is created (never by the application).
create table if not exists public.profiles (
  id text primary key,
  name text,
  email text,
  team_id text references public.firms (id) on delete set null,
  reminder_email boolean,
  reminder_days integer,
  role text check (role in ('accountant', 'owner', 'agent')),
  company_id text,
  agent_code text,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);

-- Staff of the service: who reviews applications and fiscalisation requests. Kept by the project's
-- owner; no client reads or writes it.
create table if not exists app.staff_members (
  user_id text primary key,
  added_at timestamptz not null default now()
);

create table if not exists public.companies (
  id text primary key,
  firm_id text references public.firms (id) on delete restrict,
  name text not null default '',
  nui text,
  fiscal_number text,
  vat_number text,
  is_vat_registered boolean not null default false,
  address text,
  city text,
  email text,
  phone text,
  bank_name text,
  iban text,
  invoice_prefix text,
  legal_form text,
  fiscal_year_start_month integer,
  logo_path text,
  logo_base64 text,
  invoice_design jsonb,
  rental_settings jsonb,
  invoice_footer text,
  stamp_base64 text,
  signature_base64 text,
  declaration_defaults jsonb,
  is_archived boolean not null default false,
  sector text,
  trade_name text,
  representative text,
  tax_regime text,
  fiscalization_code text,
  allow_negative_stock boolean not null default false,
  units jsonb,
  modules jsonb,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists companies_firm_id on public.companies (firm_id);

do $$
begin
  if not exists (select 1 from pg_constraint where conname = 'firms_office_company_fk') then
    alter table public.firms
      add constraint firms_office_company_fk foreign key (office_company_id) references public.companies (id) on delete set null;
  end if;
  if not exists (select 1 from pg_constraint where conname = 'profiles_company_fk') then
    alter table public.profiles
      add constraint profiles_company_fk foreign key (company_id) references public.companies (id) on delete set null;
  end if;
end
$$;
-- Every foreign key is indexed: deleting a company or a firm looks its referrers up by them, and
-- the row rules look a user's firm and company up by them.
create index if not exists firms_office_company on public.firms (office_company_id);
create index if not exists profiles_team on public.profiles (team_id);
create index if not exists profiles_company on public.profiles (company_id);

-- An outside accountant's access to one company, by invitation: pending until he accepts with the
-- token, then accepted; a revoked one keeps its row and grants nothing.
create table if not exists public.company_accountants (
  id text primary key default gen_random_uuid()::text,
  company_id text not null references public.companies (id) on delete cascade,
  email text not null,
  status text not null default 'pending' check (status in ('pending', 'accepted', 'revoked')),
  token text not null unique default encode(gen_random_bytes(24), 'hex'),
  accountant_id text,
  invited_by text,
  accepted_at timestamptz,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists company_accountants_company_id on public.company_accountants (company_id);
create index if not exists company_accountants_accountant_id on public.company_accountants (accountant_id) where status = 'accepted';

-- An office's or a business's application for a company, reviewed by staff.
create table if not exists public.company_applications (
  id text primary key,
  firm_id text not null,
  applicant_id text,
  applicant_email text,
  kind text not null default 'client' check (kind in ('client', 'own')),
  status text not null default 'pending' check (status in ('pending', 'approved', 'rejected')),
  company jsonb not null default '{}'::jsonb,
  certificate_path text,
  note text,
  review_note text,
  reviewed_by text,
  reviewed_at timestamptz,
  company_id text references public.companies (id) on delete set null,
  version bigint not null default 1,
  created_at timestamptz not null default now()
);
create index if not exists company_applications_firm_id on public.company_applications (firm_id, created_at desc);
create index if not exists company_applications_company on public.company_applications (company_id);

-- Who the request's user is. Every function below is a security definer that reads these tables
-- past their own row rules (a rule that read them under the rules would call itself).
create or replace function app.current_user_id() returns text
language sql stable as $$
  select auth.uid()::text
$$;

create or replace function app.current_email() returns text
language sql stable security definer set search_path = public, pg_temp as $$
  select lower(coalesce((select u.email from auth.users u where u.id = auth.uid()), auth.jwt() ->> 'email'))
$$;

-- The user's address only once he confirmed it, else null: what grants access by address (an
-- invitation) must not trust an address nobody proved to own, nor the token's claims.
create or replace function app.confirmed_email() returns text
language sql stable security definer set search_path = public, pg_temp as $$
  select lower(u.email) from auth.users u
  where u.id = (select auth.uid()) and u.email_confirmed_at is not null and coalesce(u.email, '') <> ''
$$;

create or replace function app.current_team() returns text
language sql stable security definer set search_path = public, pg_temp as $$
  select p.team_id from public.profiles p
  where p.id = (select auth.uid())::text and coalesce(p.role, 'accountant') = 'accountant'
$$;

create or replace function public.is_staff() returns boolean
language sql stable security definer set search_path = public, pg_temp as $$
  select exists (select 1 from app.staff_members s where s.user_id = (select auth.uid())::text)
$$;

-- The companies whose books the user reaches: those the firm he works in keeps, those whose
-- invitation he accepted (and that was not revoked), and the one his client-side login (owner or
-- agent) is bound to. The row rules test a row's company against this set, which a statement
-- computes once (a hashed subquery), not once per row; a session keeps the plans of its queries.
create or replace function app.reachable_companies() returns setof text
language plpgsql stable security definer set search_path = public, pg_temp rows 300 as $$
declare
  uid text := auth.uid()::text;
  me record;
begin
  select p.team_id, p.role, p.company_id into me from public.profiles p where p.id = uid;
  if coalesce(me.role, 'accountant') = 'accountant' then
    return query select c.id from public.companies c where c.firm_id = me.team_id;
  elsif me.role in ('owner', 'agent') and me.company_id is not null then
    return next me.company_id;
  end if;
  return query select a.company_id from public.company_accountants a where a.accountant_id = uid and a.status = 'accepted';
end
$$;

-- Whether the user reaches one company, for the procedures: the same set as the row rules.
create or replace function app.can_access_company(p_company text) returns boolean
language sql stable security definer set search_path = public, pg_temp as $$
  select p_company is not null and p_company in (select app.reachable_companies())
$$;

-- Who may run a company as its office: a user of the keeping firm (not a client-side login and
-- not an invited outside accountant). Deleting a company and managing its logins need this.
create or replace function app.kept_companies() returns setof text
language sql stable security definer set search_path = public, pg_temp rows 300 as $$
  select c.id from public.profiles p join public.companies c on c.firm_id = p.team_id
  where p.id = (select auth.uid())::text and coalesce(p.role, 'accountant') = 'accountant'
$$;

create or replace function app.keeps_company(p_company text) returns boolean
language sql stable security definer set search_path = public, pg_temp as $$
  select p_company is not null and p_company in (select app.kept_companies())
$$;

grant execute on function app.current_user_id(), app.current_email(), app.current_team(), app.reachable_companies(),
  app.kept_companies(), app.can_access_company(text), app.keeps_company(text) to authenticated, service_role;
grant execute on function public.is_staff() to authenticated, service_role;
revoke execute on function public.is_staff() from public, anon;
revoke execute on function app.confirmed_email() from public, anon, authenticated;
