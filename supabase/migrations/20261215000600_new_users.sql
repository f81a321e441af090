-- A new account gets its profile and its own firm, as the application expects of the service (it
-- never creates either itself): an office or a business that signs up works in its own firm. The
-- server functions that make logins for others ("client-access" for an owner, "accountant-invite"
-- for an outside accountant) then bind the new profile to its company or leave it without a firm.
create or replace function app.on_auth_user_created() returns trigger
language plpgsql security definer set search_path = public, pg_temp as $$
declare
  display_name text := nullif(trim(coalesce(new.raw_user_meta_data ->> 'name', '')), '');
begin
  insert into public.firms (id, name) values (new.id::text, display_name) on conflict (id) do nothing;
  insert into public.profiles (id, name, email, team_id, role)
  values (new.id::text, display_name, new.email, new.id::text, 'accountant')
  on conflict (id) do nothing;
  return new;
end
$$;

create or replace trigger on_auth_user_created after insert on auth.users
  for each row execute function app.on_auth_user_created();
