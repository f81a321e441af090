-- The audit trail of a company's books: every insert, update and delete of a company's rows is
-- written here by a trigger, so no client can skip or forge it, and the rows of each company are
-- chained by hashes, so that a row changed or removed outside this trigger breaks the chain that
-- audit_verify checks. Clients only read it (row rules), never write it (no grants).
create table if not exists public.audit_log (
  id bigint generated always as identity primary key,
  company_id text not null,
  table_name text not null,
  row_id text,
  action text not null check (action in ('insert', 'update', 'delete')),
  label text,
  actor_email text,
  at timestamptz not null default now(),
  before jsonb,
  after jsonb,
  prev_hash text,
  hash text not null
);
create index if not exists audit_log_company on public.audit_log (company_id, id desc);
create index if not exists audit_log_company_at on public.audit_log (company_id, at);

create or replace function app.audit_hash(prev text, company text, tbl text, row_id text, action text, at timestamptz,
                                          before jsonb, after jsonb) returns text
language sql immutable as $$
  select encode(sha256(convert_to(concat_ws('|', coalesce(prev, ''), company, tbl, coalesce(row_id, ''), action,
                                            to_char(at at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.US"Z"'),
                                            coalesce(before::text, ''), coalesce(after::text, '')), 'UTF8')), 'hex')
$$;

-- What a change records of a row: an insert or a delete the whole row, an update only the columns
-- it changed, with the row's id, company and kind beside them (who reads the trail needs to know
-- which row it was, and an invoice's kind tells a sale from a purchase). The version is left out,
-- and an image stored as Base64 text is recorded by its length and SHA-256, not copied.
create or replace function app.audit_image(value jsonb) returns jsonb
language sql immutable strict as $$
  select case when jsonb_typeof(value) = 'string'
              then to_jsonb(format('%s characters, sha256 %s', length(value #>> '{}'),
                                   encode(sha256(convert_to(value #>> '{}', 'UTF8')), 'hex')))
              else value end
$$;

create or replace function app.audit_record(row_data jsonb) returns jsonb
language sql immutable strict as $$
  select coalesce(jsonb_object_agg(e.key, case when e.key like '%\_base64' then app.audit_image(e.value) else e.value end),
                  '{}'::jsonb)
  from jsonb_each(row_data - 'version') e
$$;

create or replace function app.audit_row() returns trigger
language plpgsql security definer set search_path = public, pg_temp as $$
declare
  old_row jsonb := case when tg_op in ('UPDATE', 'DELETE') then to_jsonb(old) end;
  new_row jsonb := case when tg_op in ('INSERT', 'UPDATE') then to_jsonb(new) end;
  row jsonb := coalesce(new_row, old_row);
  company text := case when tg_table_name = 'companies' then row ->> 'id' else row ->> 'company_id' end;
  action text := lower(tg_op);
  changed text[];
  before_data jsonb;
  after_data jsonb;
  prev text;
  stamp timestamptz := clock_timestamp();
begin
  if company is null then
    return null;
  end if;
  -- A row deleted with its company (delete_company): the company's trail goes with it. Only the
  -- company row being gone says so; nothing a session can set switches the trail off.
  if tg_op = 'DELETE' and not exists (select 1 from public.companies c where c.id = company) then
    return null;
  end if;
  if tg_op = 'UPDATE' then
    select coalesce(array_agg(n.key), '{}') into changed
    from jsonb_each(new_row) n
    where n.key <> 'version' and n.value is distinct from old_row -> n.key;
    -- The version alone moving is not a change of the books.
    if cardinality(changed) = 0 then
      return null;
    end if;
    changed := changed || array['id', 'company_id', 'kind'];
    before_data := app.audit_record((select jsonb_object_agg(o.key, o.value) from jsonb_each(old_row) o
                                     where o.key = any (changed)));
    after_data := app.audit_record((select jsonb_object_agg(n.key, n.value) from jsonb_each(new_row) n
                                    where n.key = any (changed)));
  else
    before_data := app.audit_record(old_row);
    after_data := app.audit_record(new_row);
  end if;
  -- One writer at a time per company's chain.
  perform pg_advisory_xact_lock(hashtext('audit:' || company));
  select l.hash into prev from public.audit_log l where l.company_id = company order by l.id desc limit 1;
  insert into public.audit_log (company_id, table_name, row_id, action, label, actor_email, at, before, after,
                                prev_hash, hash)
  values (company, tg_table_name, row ->> 'id', action,
          coalesce(row ->> 'number', row ->> 'name', row ->> 'title', row ->> 'description'),
          app.current_email(), stamp, before_data, after_data, prev,
          app.audit_hash(prev, company, tg_table_name, row ->> 'id', action, stamp, before_data, after_data));
  return null;
end
$$;

-- Checks one company's chain, oldest first: the first row whose link or hash does not hold.
create or replace function public.audit_verify(p_company text)
returns table (ok boolean, checked integer, broken_id bigint)
language plpgsql stable security definer set search_path = public, pg_temp as $$
declare
  entry public.audit_log;
  prev text := null;
  n integer := 0;
begin
  if not app.can_access_company(p_company) then
    raise exception 'not allowed to verify this company' using errcode = '42501';
  end if;
  for entry in select * from public.audit_log l where l.company_id = p_company order by l.id loop
    n := n + 1;
    if entry.prev_hash is distinct from prev
       or entry.hash <> app.audit_hash(prev, entry.company_id, entry.table_name, entry.row_id, entry.action, entry.at,
                                       entry.before, entry.after) then
      return query select false, n, entry.id;
      return;
    end if;
    prev := entry.hash;
  end loop;
  return query select true, n, null::bigint;
end
$$;

revoke execute on function public.audit_verify(text) from public, anon;
grant execute on function public.audit_verify(text) to authenticated;
