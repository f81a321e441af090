-- Change sets: every write of one user action, stored in one transaction or not at all.
--
-- The app sends an action's changes as one list to commit_change_set. The procedure runs as the
-- caller (security invoker), so the row rules, the version trigger and the audit trigger apply to
-- each change exactly as they do to a single write. Table and column names come from a fixed list
-- and from the catalogue, never from the request's text; row values go through
-- jsonb_populate_record. An update names the version it was made from; when the stored row moved
-- on and neither holds the change already nor still holds the columns the action read, the whole set
-- is refused with code MV409 (details: the table; hint "removed" when the row is gone). Applied set
-- ids are kept per user, so a set sent again after its reply was lost is answered as applied and not
-- applied twice. Safe to run again.

create table if not exists public.change_sets (
  user_id uuid not null,
  set_id text not null check (length(set_id) between 1 and 100),
  applied_at timestamptz not null default now(),
  primary key (user_id, set_id)
);
alter table public.change_sets enable row level security;
revoke all on public.change_sets from public, anon, authenticated;
grant select, insert on public.change_sets to authenticated;
drop policy if exists own_change_sets on public.change_sets;
create policy own_change_sets on public.change_sets for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

-- Whether every column that `expected` names holds the same value in `stored` (numbers by value).
create or replace function app.row_holds(stored jsonb, expected jsonb) returns boolean
language sql immutable as $$
  select not exists (select 1 from jsonb_each(coalesce(expected, '{}'::jsonb)) e
                      where e.key <> 'version' and stored -> e.key is distinct from e.value)
$$;

create or replace function public.commit_change_set(p_id text, p_changes jsonb) returns jsonb
language plpgsql security invoker set search_path = public, pg_temp as $$
declare
  writable constant text[] := array[
    'companies', 'invoices', 'partners', 'items', 'journal_entries', 'account_mappings', 'fixed_assets',
    'tax_agreements', 'period_closings', 'rent_contracts', 'vehicle_rentals', 'employees', 'payslips',
    'leave_requests', 'bank_accounts', 'bank_transactions', 'cash_movements', 'declarations', 'atk_books',
    'pos_cashiers', 'documents', 'document_folders'];
  me uuid := (select auth.uid());
  change jsonb;
  tbl text;
  op text;
  rid text;
  company text;
  data jsonb;
  cols text;
  targets text;
  unknown text;
  key_filter text;
  stored jsonb;
  n integer;
  applied integer := 0;
begin
  if me is null then
    raise exception 'sign in to store changes' using errcode = '42501';
  end if;
  if p_id is null or length(p_id) not between 1 and 100 or jsonb_typeof(p_changes) is distinct from 'array' then
    raise exception 'a change set needs an id and a list of changes' using errcode = '22023';
  end if;
  -- The id first: a second request with it waits for the first one's transaction, then finds it.
  insert into public.change_sets (user_id, set_id) values (me, p_id) on conflict do nothing;
  get diagnostics n = row_count;
  if n = 0 then
    return jsonb_build_object('applied', true, 'repeated', true);
  end if;

  for change in select value from jsonb_array_elements(p_changes) loop
    tbl := change ->> 'table';
    op := change ->> 'op';
    rid := change ->> 'id';
    company := change ->> 'company_id';
    if tbl is null or not (tbl = any (writable)) then
      raise exception 'the table % is not written by change sets', coalesce(tbl, '(none)') using errcode = '42501';
    end if;
    if rid is null or company is null then
      raise exception 'a change names its row and its company' using errcode = '22023';
    end if;
    key_filter := case when tbl = 'companies' then 't.id = $2' else 't.id = $2 and t.company_id = $3' end;

    if op = 'delete' then
      execute format('delete from public.%I t where ' || key_filter, tbl) using null::jsonb, rid, company;
      applied := applied + 1;
      continue;
    end if;
    if op not in ('upsert', 'update') then
      raise exception 'unknown change %', coalesce(op, '(none)') using errcode = '22023';
    end if;

    data := change -> 'row';
    if jsonb_typeof(data) is distinct from 'object' then
      raise exception 'a change of % carries no row', tbl using errcode = '22023';
    end if;
    if data ->> 'id' is distinct from null and data ->> 'id' <> rid
       or tbl <> 'companies' and data ? 'company_id' and data ->> 'company_id' is distinct from company then
      raise exception 'a row of % does not match its change', tbl using errcode = '22023';
    end if;
    select string_agg(k, ', ') into unknown
      from jsonb_object_keys(data) k
     where not exists (select 1 from pg_attribute a
                        where a.attrelid = format('public.%I', tbl)::regclass and a.attname = k
                          and a.attnum > 0 and not a.attisdropped);
    if unknown is not null then
      raise exception 'the table % has no column %', tbl, unknown using errcode = '42703';
    end if;
    -- The columns the row names, as the catalogue spells them; the version is the trigger's.
    select string_agg(quote_ident(a.attname), ', ' order by a.attnum),
           string_agg('excluded.' || quote_ident(a.attname), ', ' order by a.attnum)
      into cols, targets
      from pg_attribute a
     where a.attrelid = format('public.%I', tbl)::regclass and a.attnum > 0 and not a.attisdropped
       and a.attname <> 'version' and data ? a.attname;
    if cols is null then
      applied := applied + 1;
      continue;
    end if;

    if op = 'upsert' then
      if tbl <> 'companies' and not data ? 'company_id' then
        data := data || jsonb_build_object('company_id', company);
        cols := cols || ', company_id';
        targets := targets || ', excluded.company_id';
      end if;
      if not data ? 'id' then
        data := data || jsonb_build_object('id', rid);
        cols := cols || ', id';
        targets := targets || ', excluded.id';
      end if;
      execute format('insert into public.%I as t (%s) select %s from jsonb_populate_record(null::public.%I, $1) '
                     'on conflict (id) do update set (%s) = row(%s)', tbl, cols, cols, tbl, cols, targets)
        using data;
      applied := applied + 1;
      continue;
    end if;

    -- An update: at the version the action read.
    execute format('update public.%I t set (%s) = (select %s from jsonb_populate_record(null::public.%I, $1)) '
                   'where ' || key_filter || ' and t.version = $4', tbl, cols, cols, tbl)
      using data, rid, company, coalesce((change ->> 'version')::bigint, 0);
    get diagnostics n = row_count;
    if n = 0 then
      execute format('select to_jsonb(t.*) from public.%I t where ' || key_filter, tbl)
        into stored using null::jsonb, rid, company;
      if stored is null then
        raise exception 'the % record was removed', tbl using errcode = 'MV409', detail = tbl, hint = 'removed';
      end if;
      if app.row_holds(stored, data) then
        -- Stored already (by this action's earlier request, or the same change by someone else).
        applied := applied + 1;
        continue;
      end if;
      if not app.row_holds(stored, change -> 'base') then
        raise exception 'the % record changed since it was read', tbl using errcode = 'MV409', detail = tbl;
      end if;
      -- Only the version moved (nothing the action read changed): written at the stored one.
      execute format('update public.%I t set (%s) = (select %s from jsonb_populate_record(null::public.%I, $1)) '
                     'where ' || key_filter || ' and t.version = $4', tbl, cols, cols, tbl)
        using data, rid, company, (stored ->> 'version')::bigint;
    end if;
    applied := applied + 1;
  end loop;
  return jsonb_build_object('applied', true, 'repeated', false, 'changes', applied);
end
$$;

revoke execute on function public.commit_change_set(text, jsonb) from public, anon;
grant execute on function public.commit_change_set(text, jsonb) to authenticated;
revoke execute on function app.row_holds(jsonb, jsonb) from public, anon;
grant execute on function app.row_holds(jsonb, jsonb) to authenticated;

-- Documents stored before change sets could carry the marks of a save made in several writes; a
-- document is now stored whole with its entries and stock, so the marks go.
update public.invoices
   set extra = extra - 'stockMoved' - 'stockPending' - 'entriesToRemove' - 'checkoutPending'
 where extra ?| array['stockMoved', 'stockPending', 'entriesToRemove', 'checkoutPending'];
