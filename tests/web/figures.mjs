// Figures of the web build against the desktop build, printed as BM_ lines (not a test):
//   node tests/web/figures.mjs            # needs build/web/site and build/release
// BM_Web_FirstInteractive   navigation to the first frame of the Game scene with every
//                           sprite of it drawn (cold: a new profile; warm: a reload)
// Web_Startup_*             the cold start's timeline (medians): files downloaded, the
//                           runtime up, the start-up's steps, sprites asked for and drawn
// BM_Web_GameLoaded         navigation to the Game scene loaded (the log line), and the
//   _Peer                   desktop's process start to the same line, in a window (Xvfb)
// BM_Web_MainScreenFrame    the mean work of a main-screen frame in the browser, and the
//   _Peer                   desktop's BM_UiFrame_MainScreen (software renderer)
// BM_Web_*_DrawsPerSecond   canvas draws a second on the moving main screen and on a still one
// BM_Web_Download           what a phone downloads (raw and gzip'd): what the first screen
//   _Peer                   waits for, the sounds fetched later; the desktop's binary and
//                           data folder
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Phone, ROOT, SITE, widget, tap } from './phone.mjs';

const median = (xs) => [...xs].filter((x) => x !== undefined).sort((a, b) => a - b)[Math.floor(xs.filter((x) => x !== undefined).length / 2)];
// A figure's line; one without a value (a build that does not mark it) is left out.
const line = (name, value, unit, note = '') => value !== undefined && console.log(`${name.padEnd(44)} ${value.toFixed(1).padStart(10)} ${unit}${note ? '   ' + note : ''}`);

// The phases of a start, in ms from navigation: the files' downloads (resource timing) and
// the page's "zw:" marks (web/shell.html, engine/web, app/WebMain.cpp).
function phases(page) {
  return page.evaluate(() => {
    const out = {};
    for (const e of performance.getEntriesByType('resource')) {
      const name = e.name.split('/').pop().split('?')[0];
      if (/^index\./.test(name)) out[`${name} downloaded`] = e.responseEnd;
    }
    // Each step's first mark; of marks made again (sprites decoded), the last one up to the
    // interactive frame.
    const end = zarididInteractiveAt;
    for (const m of performance.getEntriesByType('mark')) {
      const name = m.name.slice(3);
      if (m.name.startsWith('zw:') && m.startTime <= end && (!(name in out) || name === 'sprites decoded')) out[name] = m.startTime;
    }
    if (ZW.stats) {  // (a build from before these counters: left out)
      out['sprites asked'] = ZW.stats.sprites;
      out['sprite drawing ms'] = ZW.stats.rasterMs;
    }
    return out;
  });
}

const SHOWN_PHASES = ['index.js downloaded', 'index.wasm downloaded', 'index.data downloaded', 'downloads ready', 'runtime',
  'Preload loaded', 'GameData', 'Game loaded', 'first sprite asked', 'sprites decoded', 'interactive'];

function timelineLines(runs) {
  for (const name of SHOWN_PHASES) {
    const xs = runs.map((r) => r[name]).filter((x) => x !== undefined);
    if (xs.length) line(`Web_Startup_${name.replace(/[^A-Za-z0-9]+/g, '_')}`, median(xs), 'ms', 'from navigation');
  }
  if (runs[0]['sprites asked'] === undefined) return;
  line('Web_Startup_sprites_asked', median(runs.map((r) => r['sprites asked'])), '', 'before the first interactive frame');
  line('Web_Startup_sprite_drawing', median(runs.map((r) => r['sprite drawing ms'])), 'ms', 'main-thread time rasterising them');
}

async function web() {
  const phone = await Phone.open();
  const cold = [], warm = [], timelines = [];
  for (let i = 0; i < 5; i++) {
    await phone.fresh();
    const page = await phone.context.newPage();
    await page.goto(phone.server.url);
    await page.waitForFunction(() => window.zarididInteractiveAt, null, { timeout: 60000 });
    cold.push(await page.evaluate(() => zarididInteractiveAt));
    timelines.push(await phases(page));
    await page.reload();
    await page.waitForFunction(() => window.zarididInteractiveAt, null, { timeout: 60000 });
    warm.push(await page.evaluate(() => zarididInteractiveAt));
    if (i < 4) await page.close();
  }
  line('BM_Web_FirstInteractive_Cold', median(cold), 'ms', `median of ${cold.map(Math.round).join(' ')}`);
  line('BM_Web_FirstInteractive_Warm', median(warm), 'ms', `median of ${warm.map(Math.round).join(' ')}`);
  line('BM_Web_GameLoaded', median(timelines.map((t) => t['Game loaded'])), 'ms', 'from navigation');
  timelineLines(timelines);
  if (process.argv.includes('--startup')) return phone.close();

  const page = phone.context.pages().at(-1);
  await page.waitForTimeout(4000);
  if ((await widget(page, 'UI/EventOffer')).shown) await tap(page, 'UI/EventOffer/Frame/Offer/Close');
  await page.waitForTimeout(1500);
  const rate = await page.evaluate(() => new Promise((resolve) => {
    let n = 0; const t0 = performance.now();
    const step = () => { if (++n < 180) requestAnimationFrame(step); else resolve((performance.now() - t0) / (n - 1)); };
    requestAnimationFrame(step);
  }));
  const work = await page.evaluate(() => Module._zw_frame_work_ms());
  line('BM_Web_MainScreenFrame', work, 'ms', `mean of the last 120 frames; one animation frame every ${rate.toFixed(1)} ms`);
  // Canvas draws and game frames a second: the main screen as it moves (its income tick,
  // the tutorial's hand), then held still (the wall clock and the scaled time stopped).
  const perSecond = () => page.evaluate(() => new Promise((resolve) => {
    const f = ZW.stats.frames, t = ZW.stats.ticks;
    setTimeout(() => resolve([(ZW.stats.frames - f) / 2, (ZW.stats.ticks - t) / 2]), 2000);
  }));
  const [moving, movingFrames] = await perSecond();
  line('BM_Web_MainScreen_DrawsPerSecond', moving, '/s', `${movingFrames} game frames a second`);
  await page.evaluate(() => { const t = Date.now(); Date.now = () => t; Module._zw_time_scale(0); });
  await page.waitForTimeout(1000);
  const [still, stillFrames] = await perSecond();
  line('BM_Web_StillScreen_DrawsPerSecond', still, '/s', `${stillFrames} game frames a second`);
  await phone.close();
}

// Every file under dir, as [path relative to dir, bytes].
function filesUnder(dir, prefix = '') {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => e.isDirectory()
    ? filesUnder(join(dir, e.name), prefix + e.name + '/')
    : [[prefix + e.name, readFileSync(join(dir, e.name))]]);
}

function sizes() {
  const groups = new Map();  // name -> {raw, zipped}
  for (const [name, bytes] of filesUnder(SITE)) {
    const group = name.startsWith('Audio/') ? 'sounds' : name.replace('index.', '');
    const g = groups.get(group) || { raw: 0, zipped: 0 };
    g.raw += bytes.length;
    g.zipped += gzipSync(bytes, { level: 6 }).length;
    groups.set(group, g);
  }
  let first = { raw: 0, zipped: 0 }, all = { raw: 0, zipped: 0 };
  for (const [group, g] of groups) {
    line(`BM_Web_Download_${group}`, g.raw / 1024, 'KiB', `gzip'd ${(g.zipped / 1024).toFixed(1)} KiB`);
    for (const sum of group === 'sounds' ? [all] : [first, all]) { sum.raw += g.raw; sum.zipped += g.zipped; }
  }
  line('BM_Web_Download_FirstScreen', first.raw / 1024, 'KiB', `gzip'd ${(first.zipped / 1024).toFixed(1)} KiB (what the first screen waits for)`);
  line('BM_Web_Download_All', all.raw / 1024, 'KiB', `gzip'd ${(all.zipped / 1024).toFixed(1)} KiB`);
  const bin = join(ROOT, 'build/release/zaridid');
  if (existsSync(bin)) {
    const stripped = join(mkdtempSync(join(tmpdir(), 'zaridid-fig-')), 'zaridid');
    execFileSync('strip', ['-o', stripped, bin]);
    const b = readFileSync(stripped);
    line('BM_Web_Download_Peer_binary', b.length / 1024, 'KiB', `gzip'd ${(gzipSync(b).length / 1024).toFixed(1)} KiB (stripped; SDL and fonts are system packages)`);
    const tar = execFileSync('tar', ['-C', ROOT, '-cf', '-', '--exclude=*.md', 'data'], { maxBuffer: 1 << 28 });
    line('BM_Web_Download_Peer_data', tar.length / 1024, 'KiB', `gzip'd ${(gzipSync(tar).length / 1024).toFixed(1)} KiB (tar of data/)`);
  }
}

// The desktop in a window under Xvfb: process start to "[Core] Game loaded".
async function desktopStart() {
  const bin = join(ROOT, 'build/release/zaridid');
  if (!existsSync(bin)) return;
  const times = [];
  for (let i = 0; i < 5; i++) {
    const dir = mkdtempSync(join(tmpdir(), 'zaridid-fig-'));
    const t = await new Promise((resolve) => {
      const t0 = Date.now();
      const p = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', bin, '--verbose', '--seconds', '3', '--data-dir', dir],
                      { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
      let at = 0;
      p.stderr.on('data', (d) => { if (!at && String(d).includes('[Core] Game loaded')) at = Date.now() - t0; });
      p.on('exit', () => resolve(at));
    });
    rmSync(dir, { recursive: true, force: true });
    if (t) times.push(t);
  }
  if (times.length) line('BM_Web_GameLoaded_Peer', median(times), 'ms', `desktop window, median of ${times.join(' ')} (includes starting Xvfb)`);
}

function desktopFrame() {
  const bench = join(ROOT, 'build/release/bench/zaridid_bench');
  if (!existsSync(bench)) return;
  const out = execFileSync(bench, ['--benchmark_filter=^BM_UiFrame_MainScreen/', '--benchmark_format=json'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  for (const b of JSON.parse(out).benchmarks) line('BM_Web_MainScreenFrame_Peer', b.real_time / (b.time_unit === 'us' ? 1000 : b.time_unit === 'ns' ? 1e6 : 1), 'ms', `desktop ${b.name}`);
}

await web();
if (process.argv.includes('--startup')) process.exit(0);
sizes();
await desktopStart();
desktopFrame();
