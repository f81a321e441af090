// Records what the hosted service's own JavaScript auth client sends for each operation our auth
// client performs, and writes it as a fixture (tests/support/fixtures/auth_golden_requests.json) that our requests are compared with.
// Nothing leaves this process: the client's fetch is replaced by a recorder with canned answers.
//
//   cd tools/auth_capture && npm ci && npm run capture
import { writeFileSync } from 'node:fs';
import { GoTrueClient } from '@supabase/auth-js';

const PROJECT = 'http://127.0.0.1:54321';
const KEY = 'publishable-key';
const REDIRECT = 'https://merivane.app/';

const user = {
  id: 'u-1', aud: 'authenticated', role: 'authenticated', email: 'arta@example.com',
  user_metadata: { name: 'Arta', phone: '044' }, identities: [{ id: 'i-1' }],
  app_metadata: {}, created_at: '2026-01-01T00:00:00Z',
};
const session = (n) => ({
  access_token: `access-${n}`, token_type: 'bearer', expires_in: 3600,
  expires_at: Math.floor(Date.now() / 1000) + 3600, refresh_token: `refresh-${n}`, user,
});

const recorded = [];
let answers = [];
async function recordingFetch(url, init) {
  const u = new URL(url);
  const headers = Object.fromEntries(Object.entries(init.headers ?? {}).map(([k, v]) => [k.toLowerCase(), v]));
  recorded.push({
    method: init.method,
    path: u.pathname,
    query: Object.fromEntries(u.searchParams.entries()),
    headers: {
      apikey: headers.apikey ?? null,
      authorization: headers.authorization ?? null,
      'content-type': headers['content-type'] ?? null,
      'x-supabase-api-version': headers['x-supabase-api-version'] ?? null,
    },
    body: init.body ? JSON.parse(init.body) : null,
  });
  const [status, body] = answers.shift() ?? [200, {}];
  return new Response(status === 204 ? null : JSON.stringify(body), {
    status, headers: { 'content-type': 'application/json' },
  });
}

const memory = new Map();
const client = new GoTrueClient({
  url: `${PROJECT}/auth/v1`,
  headers: { apikey: KEY, Authorization: `Bearer ${KEY}` },
  fetch: recordingFetch,
  flowType: 'pkce',
  autoRefreshToken: false,
  persistSession: true,
  detectSessionInUrl: false,
  storage: {
    getItem: (k) => memory.get(k) ?? null,
    setItem: (k, v) => memory.set(k, v),
    removeItem: (k) => memory.delete(k),
  },
});

const cases = [];
async function capture(name, answerList, run) {
  answers = answerList;
  const before = recorded.length;
  const { error } = (await run()) ?? {};
  if (error) throw new Error(`${name}: ${error.message}`);
  cases.push({ name, requests: recorded.slice(before) });
}

await capture('signInWithPassword', [[200, session(1)]],
  () => client.signInWithPassword({ email: 'arta@example.com', password: 'pass word!' }));
await capture('refreshSession', [[200, session(2)]], () => client.refreshSession());
await capture('updatePassword', [[200, user]], () => client.updateUser({ password: 'new secret' }));
await capture('updateEmail', [[200, user]], () => client.updateUser({ email: 'new@example.com' }));
await capture('signOut', [[204, null]], () => client.signOut());
await capture('signUp', [[200, { ...user, identities: [{ id: 'i-1' }] }]],
  () => client.signUp({ email: 'new@example.com', password: 'secret1', options: { data: { name: 'Arta', phone: '044' } } }));
await capture('verifySignUpCode', [[200, session(3)]],
  () => client.verifyOtp({ email: 'new@example.com', token: '123456', type: 'signup' }));
await client.signOut();
await capture('resendSignUpCode', [[200, {}]], () => client.resend({ type: 'signup', email: 'new@example.com' }));
await capture('requestPasswordReset', [[200, {}]],
  () => client.resetPasswordForEmail('arta@example.com', { redirectTo: REDIRECT }));
await capture('exchangeCode', [[200, session(4)]], () => client.exchangeCodeForSession('auth-code-1'));

writeFileSync(process.argv[2], JSON.stringify({ client: '@supabase/auth-js 2.120.0', project: PROJECT, key: KEY, cases }, null, 2) + '\n');
console.log(`captured ${cases.length} operations`);
