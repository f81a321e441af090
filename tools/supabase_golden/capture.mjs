// Runs the official client against a loopback recorder and prints the recorded requests as JSON.
// Each entry: name, method, path, query (decoded pairs in order), headers (lower-case names), body
// (parsed JSON when it is JSON, else text). Realtime entries hold the socket URL's query and the
// first channel message the client sends (the join).
import http from 'node:http';
import { createClient } from '@supabase/supabase-js';
import WebSocket, { WebSocketServer } from 'ws';

const clientVersion = process.argv[2] ?? 'unknown';
const key = 'sb_publishable_golden_key';
const recorded = [];
let current = 'unnamed';

// Headers that differ between machines or runs say nothing about the request's meaning.
const ignoredHeaders = new Set(['host', 'connection', 'content-length', 'user-agent', 'accept-encoding',
  'accept-language', 'sec-fetch-mode', 'sec-websocket-key', 'sec-websocket-extensions', 'sec-websocket-version',
  'upgrade', 'transfer-encoding']);

function headersOf(req) {
  const out = {};
  for (const [name, value] of Object.entries(req.headers)) {
    if (!ignoredHeaders.has(name)) out[name] = value;
  }
  return Object.fromEntries(Object.entries(out).sort(([a], [b]) => a.localeCompare(b)));
}

function parsedBody(buffer, contentType) {
  if (buffer.length === 0) return null;
  const text = buffer.toString('utf8');
  if ((contentType ?? '').includes('json')) {
    try { return JSON.parse(text); } catch { /* fall through to text */ }
  }
  return text;
}

function replyFor(method, path) {
  if (path.startsWith('/rest/v1/rpc/')) return [200, 'application/json', 'null'];
  if (path.startsWith('/rest/v1/')) return method === 'GET' ? [200, 'application/json', '[]'] : [201, null, ''];
  if (path.startsWith('/functions/v1/')) return [200, 'application/json', '{"ok":true}'];
  if (path.startsWith('/storage/v1/object/sign/'))
    return [200, 'application/json', JSON.stringify({ signedURL: path.replace('/storage/v1', '') + '?token=t' })];
  if (path.startsWith('/storage/v1/object/') && method === 'DELETE') return [200, 'application/json', '[]'];
  if (path.startsWith('/storage/v1/object/') && method === 'GET') return [200, 'application/octet-stream', 'file'];
  if (path.startsWith('/storage/v1/object/')) return [200, 'application/json', '{"Key":"k","Id":"i"}'];
  return [404, 'application/json', '{}'];
}

const server = http.createServer((req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const url = new URL(req.url, 'http://127.0.0.1');
    recorded.push({
      name: current,
      method: req.method,
      path: decodeURIComponent(url.pathname),
      query: [...url.searchParams.entries()],
      headers: headersOf(req),
      body: parsedBody(Buffer.concat(chunks), req.headers['content-type']),
    });
    const [status, type, body] = replyFor(req.method, url.pathname);
    res.writeHead(status, type ? { 'content-type': type } : {});
    res.end(body);
  });
});

const sockets = new WebSocketServer({ server });
let joined;
// The socket protocol "vsn=2.0.0" sends each message as [join_ref, ref, topic, event, payload]; the
// older "1.0.0" as an object with those names. Replies go back in the form the client used.
sockets.on('connection', (socket, req) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  socket.on('message', (data) => {
    const raw = JSON.parse(data.toString());
    const isArray = Array.isArray(raw);
    const message = isArray ? { join_ref: raw[0], ref: raw[1], topic: raw[2], event: raw[3], payload: raw[4] } : raw;
    const reply = (response) => socket.send(JSON.stringify(isArray
      ? [message.join_ref, message.ref, message.topic, 'phx_reply', { status: 'ok', response }]
      : { topic: message.topic, event: 'phx_reply', ref: message.ref, payload: { status: 'ok', response } }));
    if (message.event === 'phx_join') {
      recorded.push({ name: 'realtime join', method: 'WEBSOCKET', path: url.pathname,
        query: [...url.searchParams.entries()], headers: {}, body: raw });
      reply({ postgres_changes: (message.payload.config.postgres_changes ?? []).map((c, i) => ({ ...c, id: 1000 + i })) });
      joined?.();
    } else if (message.event === 'phx_leave') {
      recorded.push({ name: 'realtime leave', method: 'WEBSOCKET', path: url.pathname,
        query: [...url.searchParams.entries()], headers: {}, body: raw });
      reply({});
    } else if (message.event === 'heartbeat') {
      reply({});
    }
  });
});

await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;
const supabase = createClient(base, key, {
  auth: { persistSession: false, autoRefreshToken: false },
  realtime: { transport: WebSocket },
});

async function step(name, run) {
  current = name;
  const { error } = (await run()) ?? {};
  if (error) throw new Error(`${name}: ${error.message}`);
}

await step('select eq in order limit', () => supabase.from('invoices').select('*').eq('company_id', 'c-1')
  .in('status', ['draft', 'issued, paid']).order('date', { ascending: false, nullsFirst: false }).limit(50));
await step('select in no order', () => supabase.from('invoices').select('*').in('company_id', ['c-1', 'c-2']));
await step('select columns', () => supabase.from('companies').select('id,name').order('name', { ascending: true }));
await step('insert', () => supabase.from('partners').insert({ id: 'p-1', company_id: 'c-1', name: 'Dardania' }));
await step('upsert merge minimal', () => supabase.from('invoices')
  .upsert({ id: 'i-1', company_id: 'c-1', gross: 12.5, lines: [{ qty: 2 }], note: null }));
await step('update', () => supabase.from('invoices').update({ status: 'paid' }).eq('id', 'i-1'));
await step('delete', () => supabase.from('invoices').delete().eq('id', 'i-1'));
await step('select by id in company', () => supabase.from('invoices').select('*').eq('id', 'i-1').eq('company_id', 'c-1')
  .limit(1));
await step('delete in company', () => supabase.from('invoices').delete().eq('id', 'i-1').eq('company_id', 'c-1'));
await step('rpc', () => supabase.rpc('delete_company', { p_id: 'c-1' }));
await step('function invoke', () => supabase.functions.invoke('client-access', { body: { action: 'list' } }));
await step('storage upload', () => supabase.storage.from('applications')
  .upload('c-1/vendim.pdf', Buffer.from('%PDF-1.4'), { upsert: true, cacheControl: '3600', contentType: 'application/pdf' }));
await step('storage download', () => supabase.storage.from('applications').download('c-1/vendim.pdf'));
await step('storage signed url', () => supabase.storage.from('applications').createSignedUrl('c-1/vendim.pdf', 600));
await step('storage remove', () => supabase.storage.from('applications').remove(['c-1/vendim.pdf']));

const joinedOnce = new Promise((resolve) => { joined = resolve; });
const channel = supabase.channel('watch:invoices,journal_entries:1700000000000000')
  .on('postgres_changes', { event: '*', schema: 'public', table: 'invoices', filter: 'company_id=eq.c-1' }, () => {})
  .on('postgres_changes', { event: '*', schema: 'public', table: 'journal_entries' }, () => {});
channel.subscribe();
await joinedOnce;
await new Promise((resolve) => setTimeout(resolve, 1500));
await supabase.removeChannel(channel);
await new Promise((resolve) => setTimeout(resolve, 200));

process.stdout.write(JSON.stringify({ client: `supabase-js ${clientVersion}`, key, requests: recorded }, null, 2) + '\n');
supabase.realtime.disconnect();
server.close();
sockets.close();
process.exit(0);
