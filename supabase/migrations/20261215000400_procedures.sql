-- The procedures the application calls. Each one checks on the server who may call it: the
-- application's own checks protect nobody.

-- Removes a company with everything filed under it (every company table refers to it with
-- ON DELETE CASCADE; its audit rows and its stored files go too). Only a user of the keeping firm.
create or replace function public.delete_company(p_id text) returns void
language plpgsql security definer set search_path = public, pg_temp as $$
begin
  if not app.keeps_company(p_id) then
    raise exception 'not allowed to delete this company' using errcode = '42501';
  end if;
  -- The rows removed with the company are not logged one by one (the audit trigger sees their
  -- company gone): the log goes with them.
  update public.firms set office_company_id = null where office_company_id = p_id;
  delete from public.companies where id = p_id;
  delete from public.audit_log where company_id = p_id;
  delete from storage.objects where bucket_id = 'documents' and (storage.foldername(name))[1] = p_id;
end
$$;

-- Every application, for staff.
create or replace function public.company_applications_list() returns setof public.company_applications
language plpgsql stable security definer set search_path = public, pg_temp as $$
begin
  if not public.is_staff() then
    raise exception 'staff only' using errcode = '42501';
  end if;
  return query select * from public.company_applications order by created_at desc nulls last;
end
$$;

-- Staff decide an application. Approving creates the company from the application's company
-- object in the applying firm (an "own" application makes it the firm's own company) and returns
-- its id; rejecting returns null. A decided application is not decided again.
create or replace function public.company_application_review(p_id text, p_approve boolean, p_note text)
returns text
language plpgsql security definer set search_path = public, pg_temp as $$
declare
  application public.company_applications;
  company jsonb;
  new_id text;
begin
  if not public.is_staff() then
    raise exception 'staff only' using errcode = '42501';
  end if;
  select * into application from public.company_applications where id = p_id for update;
  if not found then
    raise exception 'no such application' using errcode = 'P0002';
  end if;
  if application.status <> 'pending' then
    raise exception 'the application was already reviewed' using errcode = '55000';
  end if;
  if not coalesce(p_approve, false) then
    update public.company_applications
      set status = 'rejected', review_note = p_note, reviewed_by = app.current_email(), reviewed_at = now()
      where id = p_id;
    return null;
  end if;
  company := application.company;
  new_id := gen_random_uuid()::text;
  insert into public.firms (id, name) values (application.firm_id, company ->> 'name') on conflict (id) do nothing;
  insert into public.companies (id, firm_id, name, nui, fiscal_number, vat_number, is_vat_registered, address, city,
                                email, phone, bank_name, iban, legal_form, sector, trade_name, tax_regime, units, modules)
  values (new_id, application.firm_id, coalesce(company ->> 'name', ''), company ->> 'nui', company ->> 'fiscal_number',
          company ->> 'vat_number', coalesce((company ->> 'is_vat_registered')::boolean, false), company ->> 'address',
          company ->> 'city', company ->> 'email', company ->> 'phone', company ->> 'bank_name', company ->> 'iban',
          company ->> 'legal_form', company ->> 'sector', company ->> 'trade_name',
          -- the application carries the regime's enumeration name; the companies row stores its text
          case company ->> 'tax_regime'
            when 'presumptiveTrade' then 'presumptive_trade'
            when 'presumptiveServices' then 'presumptive_services'
            else company ->> 'tax_regime' end,
          coalesce(company -> 'units', '[]'::jsonb), coalesce(company -> 'modules', '[]'::jsonb));
  if application.kind = 'own' then
    update public.firms set office_company_id = new_id where id = application.firm_id and office_company_id is null;
  end if;
  if coalesce(company ->> 'accountant_email', '') <> '' then
    insert into public.company_accountants (company_id, email, invited_by)
    values (new_id, lower(company ->> 'accountant_email'), app.current_email());
  end if;
  update public.company_applications
    set status = 'approved', review_note = p_note, reviewed_by = app.current_email(), reviewed_at = now(),
        company_id = new_id
    where id = p_id;
  return new_id;
end
$$;

-- What the acceptance page shows of an invitation, known by its token alone (the page may be
-- opened before the invited accountant has an account).
create or replace function public.accountant_invite_info(p_token text)
returns table (company_name text, email text, status text, inviter text, has_account boolean)
language sql stable security definer set search_path = public, pg_temp as $$
  select c.name, a.email, a.status,
         coalesce((select f.name from public.firms f where f.id = c.firm_id), 'Merivane'),
         exists (select 1 from auth.users u where lower(u.email) = lower(a.email))
  from public.company_accountants a join public.companies c on c.id = a.company_id
  where a.token = p_token and a.status <> 'revoked'
$$;

-- The invited accountant accepts: only the user signed in with the invited address, once he has
-- confirmed it. Without a confirmed address nothing is accepted.
create or replace function public.accountant_invite_accept(p_token text) returns text
language plpgsql security definer set search_path = public, pg_temp as $$
declare
  invite public.company_accountants;
  caller_email text := app.confirmed_email();
begin
  if auth.uid() is null then
    raise exception 'sign in first' using errcode = '42501';
  end if;
  select * into invite from public.company_accountants where token = p_token and status <> 'revoked' for update;
  if not found then
    raise exception 'no such invitation' using errcode = 'P0002';
  end if;
  if caller_email is null then
    raise exception 'confirm your e-mail address first' using errcode = '42501';
  end if;
  if lower(invite.email) is distinct from caller_email then
    raise exception 'this invitation is for another address' using errcode = '42501';
  end if;
  update public.company_accountants
    set status = 'accepted', accountant_id = auth.uid()::text, accepted_at = coalesce(accepted_at, now())
    where id = invite.id;
  return invite.company_id;
end
$$;

-- Ends an invitation and the access it gave; only a user who reaches the company and is not the
-- invited accountant himself acting on another's behalf (the keeping firm or the owner's login).
create or replace function public.accountant_invite_revoke(p_id text) returns void
language plpgsql security definer set search_path = public, pg_temp as $$
declare
  invite public.company_accountants;
begin
  select * into invite from public.company_accountants where id = p_id for update;
  if not found then
    return;
  end if;
  if not (app.keeps_company(invite.company_id) or exists (
            select 1 from public.profiles p
            where p.id = auth.uid()::text and p.role = 'owner' and p.company_id = invite.company_id)) then
    raise exception 'not allowed to revoke this invitation' using errcode = '42501';
  end if;
  update public.company_accountants set status = 'revoked' where id = p_id;
end
$$;

-- Every fiscalisation request with what staff need beside it, for staff.
create or replace function public.fiscal_requests_list() returns jsonb
language plpgsql stable security definer set search_path = public, pg_temp as $$
begin
  if not public.is_staff() then
    raise exception 'staff only' using errcode = '42501';
  end if;
  return coalesce((
    select jsonb_agg(to_jsonb(r) || jsonb_build_object(
             'company_name', c.name,
             'nui', c.nui,
             'fiscalization_code', c.fiscalization_code,
             'requested_by_email', r.details ->> 'requested_by_email',
             'has_device', exists (select 1 from public.fiscal_devices d where d.company_id = r.company_id))
           order by r.created_at desc nulls last)
    from public.fiscal_requests r left join public.companies c on c.id = r.company_id), '[]'::jsonb);
end
$$;

-- Staff decide a fiscalisation request; approving a unit request writes its code onto the company.
create or replace function public.fiscal_request_review(p_id text, p_approve boolean, p_note text,
                                                        p_fiscalization_code text default null)
returns void
language plpgsql security definer set search_path = public, pg_temp as $$
declare
  request public.fiscal_requests;
begin
  if not public.is_staff() then
    raise exception 'staff only' using errcode = '42501';
  end if;
  select * into request from public.fiscal_requests where id = p_id for update;
  if not found then
    raise exception 'no such request' using errcode = 'P0002';
  end if;
  update public.fiscal_requests
    set status = case when coalesce(p_approve, false) then 'approved' else 'rejected' end,
        review_note = p_note, reviewed_by = app.current_email()
    where id = p_id;
  if coalesce(p_approve, false) and request.kind = 'unit' and coalesce(p_fiscalization_code, '') <> '' then
    update public.companies set fiscalization_code = p_fiscalization_code where id = request.company_id;
  end if;
end
$$;

-- Business-register names for the name fields: entries whose name or trade name contains the query.
-- The query is cut to its first 60 characters (no name field needs more, and the work grows with
-- its length); from three characters on, the trigram indexes find the candidates, and one or two
-- characters match the beginning of a name or trade name only (a contains-search of two letters
-- would read the whole register).
create or replace function public.arbk_suggest(q text, n integer default 8)
returns table (nui text, name text, trade_name text, kind text, status text, municipality text)
language plpgsql stable security definer set search_path = public, extensions, pg_temp as $$
declare
  needle text := left(trim(coalesce(q, '')), 60);
  pattern text := replace(replace(replace(needle, '\', '\\'), '%', '\%'), '_', '\_');
  wanted integer := least(greatest(coalesce(n, 8), 1), 50);
begin
  if length(needle) < 2 then
    return;
  end if;
  if length(needle) < 3 then
    return query
      select b.nui, b.name, b.trade_name, b.kind, b.status, b.municipality
      from public.arbk_businesses b
      where lower(b.name) like lower(pattern) || '%' or lower(b.trade_name) like lower(pattern) || '%'
      order by b.name
      limit wanted;
    return;
  end if;
  return query
    select b.nui, b.name, b.trade_name, b.kind, b.status, b.municipality
    from public.arbk_businesses b
    where b.name ilike '%' || pattern || '%' or b.trade_name ilike '%' || pattern || '%'
    order by b.name
    limit wanted;
end
$$;

revoke execute on function public.delete_company(text), public.company_applications_list(),
  public.company_application_review(text, boolean, text), public.accountant_invite_accept(text),
  public.accountant_invite_revoke(text), public.fiscal_requests_list(),
  public.fiscal_request_review(text, boolean, text, text), public.arbk_suggest(text, integer) from public, anon;
grant execute on function public.delete_company(text), public.company_applications_list(),
  public.company_application_review(text, boolean, text), public.accountant_invite_accept(text),
  public.accountant_invite_revoke(text), public.fiscal_requests_list(),
  public.fiscal_request_review(text, boolean, text, text), public.arbk_suggest(text, integer) to authenticated;
grant execute on function public.accountant_invite_info(text) to anon, authenticated;
