-- An invitation gives a company's books to the address it names: it is accepted only by a user who
-- confirmed that very address. A missing or unconfirmed address accepts nothing.
begin;
\ir fixture.sql
select plan(5);

-- inv-p invites new@outside.test to co-a1. Three accounts: one with no address whose token claims
-- the invited one, one with the address unconfirmed, one with it confirmed.
insert into auth.users (id, email, email_confirmed_at) values
  ('00000000-0000-0000-0000-000000000021', null, null),
  ('00000000-0000-0000-0000-000000000022', 'New@Outside.test', null),
  ('00000000-0000-0000-0000-000000000023', 'other@outside.test', now());

create function pg_temp.sign_in(uid text, claimed_email text) returns void
language plpgsql as $$
begin
  reset role;
  perform set_config('request.jwt.claims',
                     json_build_object('sub', uid, 'role', 'authenticated', 'email', claimed_email)::text, true);
  set local role authenticated;
end
$$;
grant execute on function pg_temp.sign_in(text, text) to authenticated;

select pg_temp.sign_in('00000000-0000-0000-0000-000000000021', 'new@outside.test');
select throws_ok($$select public.accountant_invite_accept('token-p')$$, '42501', 'confirm your e-mail address first',
                 'an account without an address cannot accept, whatever its token claims');
select pg_temp.sign_in('00000000-0000-0000-0000-000000000022', 'new@outside.test');
select throws_ok($$select public.accountant_invite_accept('token-p')$$, '42501', 'confirm your e-mail address first',
                 'nor one whose invited address is not confirmed');

reset role;
update auth.users set email_confirmed_at = now() where id = '00000000-0000-0000-0000-000000000022';
select pg_temp.sign_in('00000000-0000-0000-0000-000000000023', 'new@outside.test');
select throws_ok($$select public.accountant_invite_accept('token-p')$$, '42501', 'this invitation is for another address',
                 'nor one confirmed with another address');
select pg_temp.sign_in('00000000-0000-0000-0000-000000000022', 'new@outside.test');
select is(public.accountant_invite_accept('token-p'), 'co-a1', 'the invited address, confirmed, accepts');
select results_eq($$select id from public.companies where id = 'co-a1'$$, array['co-a1'],
                  'and reaches the company''s books');

select * from finish();
rollback;
