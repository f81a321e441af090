-- Two offices and the people around them, made as the service's owner (no row rules apply):
--   office A (firm-a) keeps companies co-a1 and co-a2; office B (firm-b) keeps co-b1.
--   ana: accountant of office A.           ben: accountant of office B.
--   ola: the owner login of co-a1.         xhe: an outside accountant invited to co-b1 (accepted)
--   rex: an outside accountant whose invitation to co-a2 was revoked.   sam: staff of the service.
-- Every address is confirmed. act_as(user) signs a user in for the rest of the transaction;
-- act_as(null) is a signed-out request.
insert into auth.users (id, email, email_confirmed_at) values
  ('00000000-0000-0000-0000-00000000000a', 'ana@office-a.test', now()),
  ('00000000-0000-0000-0000-00000000000b', 'ben@office-b.test', now()),
  ('00000000-0000-0000-0000-00000000000c', 'ola@client-a1.test', now()),
  ('00000000-0000-0000-0000-00000000000d', 'xhe@outside.test', now()),
  ('00000000-0000-0000-0000-00000000000e', 'rex@outside.test', now()),
  ('00000000-0000-0000-0000-00000000000f', 'sam@service.test', now());

insert into public.firms (id, name, is_office) values ('firm-a', 'Office A', true), ('firm-b', 'Office B', true);
insert into public.companies (id, firm_id, name, nui) values
  ('co-a1', 'firm-a', 'Client A1', '810000001'),
  ('co-a2', 'firm-a', 'Client A2', '810000002'),
  ('co-b1', 'firm-b', 'Client B1', '810000003');
insert into public.profiles (id, name, email, team_id, role, company_id) values
  ('00000000-0000-0000-0000-00000000000a', 'Ana', 'ana@office-a.test', 'firm-a', 'accountant', null),
  ('00000000-0000-0000-0000-00000000000b', 'Ben', 'ben@office-b.test', 'firm-b', 'accountant', null),
  ('00000000-0000-0000-0000-00000000000c', 'Ola', 'ola@client-a1.test', 'firm-a', 'owner', 'co-a1'),
  ('00000000-0000-0000-0000-00000000000d', 'Xhe', 'xhe@outside.test', null, 'accountant', null),
  ('00000000-0000-0000-0000-00000000000e', 'Rex', 'rex@outside.test', null, 'accountant', null),
  ('00000000-0000-0000-0000-00000000000f', 'Sam', 'sam@service.test', null, 'accountant', null)
  -- each account got a profile of its own firm when it was made; these are the fixture's people
  on conflict (id) do update set name = excluded.name, team_id = excluded.team_id, role = excluded.role,
                                 company_id = excluded.company_id;
insert into public.company_accountants (id, company_id, email, status, token, accountant_id) values
  ('inv-x', 'co-b1', 'xhe@outside.test', 'accepted', 'token-x', '00000000-0000-0000-0000-00000000000d'),
  ('inv-r', 'co-a2', 'rex@outside.test', 'revoked', 'token-r', '00000000-0000-0000-0000-00000000000e'),
  ('inv-p', 'co-a1', 'new@outside.test', 'pending', 'token-p', null);
insert into app.staff_members (user_id) values ('00000000-0000-0000-0000-00000000000f');

insert into public.invoices (id, company_id, kind, number, gross) values
  ('inv-a1-1', 'co-a1', 'sale', 'F-2026-001', 118.00),
  ('inv-a2-1', 'co-a2', 'sale', 'F-2026-001', 59.00),
  ('inv-b1-1', 'co-b1', 'sale', 'F-2026-001', 236.00);
insert into public.partners (id, company_id, name) values ('p-b1', 'co-b1', 'Furnitori B');
insert into public.fiscal_devices (id, company_id) values ('dev-b1', 'co-b1');
insert into public.fiscal_requests (id, company_id, kind, details) values
  ('req-b1', 'co-b1', 'unit', '{"requested_by_email": "ben@office-b.test"}');
insert into public.company_applications (id, firm_id, applicant_id, applicant_email, kind, company) values
  ('app-a', 'firm-a', '00000000-0000-0000-0000-00000000000a', 'ana@office-a.test', 'client',
   '{"name": "Client A3", "nui": "810000009", "tax_regime": "presumptiveServices", "modules": ["accounting"]}');
insert into storage.objects (bucket_id, name) values
  ('documents', 'co-a1/contracts/d1-lease.pdf'),
  ('documents', 'co-b1/contracts/d2-lease.pdf'),
  ('applications', 'firm-a/app-a/certificate.pdf');

create schema test_helpers;
grant usage on schema test_helpers to anon, authenticated;
create function test_helpers.act_as(email text) returns void
language plpgsql as $$
declare
  uid uuid;
begin
  reset role;
  uid := (select u.id from auth.users u where u.email = act_as.email);
  perform set_config('request.jwt.claims',
                     case when uid is null then '{"role": "anon"}'
                          else json_build_object('sub', uid, 'role', 'authenticated', 'email', email)::text end, true);
  execute case when uid is null then 'set local role anon' else 'set local role authenticated' end;
end
$$;
grant execute on function test_helpers.act_as(text) to anon, authenticated;

-- How many rows a statement changed, under the rules of whoever is signed in.
create function test_helpers.affected(statement text) returns integer
language plpgsql as $$
declare
  n integer;
begin
  execute statement;
  get diagnostics n = row_count;
  return n;
end
$$;
grant execute on function test_helpers.affected(text) to anon, authenticated;
