// What the first screen does not wait for, and what a still screen does not do: sounds come
// from their own files once the game is interactive, and frames that change nothing draw
// nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, widget, tap, until, greet } from './phone.mjs';

const SETTINGS = 'UI/Game/TopPanel/Settings';
let phone;

before(async () => { phone = await Phone.open(); });
after(async () => { await phone.close(); });

// The sound files the page asked for so far: [{file, at}] in ms from navigation.
function soundsFetched(page) {
  return page.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => new URL(e.name).pathname.startsWith('/Audio/'))
    .map((e) => ({ file: new URL(e.name).pathname.slice(1), at: e.startTime })));
}

test('the first screen waits for no sound and finds its sprites decoded; sounds play once loaded, a missing one stays silent', async () => {
  await phone.fresh();
  const missing = 'Audio/Sfx/manufacture_produce_btn_click.wav';
  await phone.context.route('**/' + missing, (route) => route.fulfill({ status: 404, body: 'not found' }));
  const page = await phone.page();
  const interactiveAt = await page.evaluate(() => zarididInteractiveAt);
  const early = (await soundsFetched(page)).filter((s) => s.at < interactiveAt);
  assert.deepEqual(early, [], 'the first screen waits for no sound file');
  // Every sprite file the first screen drew is one the build listed for decoding while the
  // start-up waits.
  const { asked, listed } = await page.evaluate(() => ({
    asked: [...ZW.firstScreen].map((f) => f.replace(/^\/data\//, '').replace(/\.(svg|png)$/, '')),
    listed: FS.readFile('/data/Sprites/first-screen.txt', { encoding: 'utf8' }).split('\n').filter(Boolean),
  }));
  assert.ok(asked.length > 0);
  assert.deepEqual(asked.filter((f) => !listed.includes(f)), [], 'sprites of the first screen the build did not list');

  // The first taps start the audio; their click sounds are fetched and played.
  await greet(page);
  await until(page, () => page.evaluate(() => ZW.stats.soundsStarted > 0), 10000, 'a sound to play');
  // The produce button's own sound is missing: the tap still produces, twice.
  const cell = 'UI/Game/Main/Stages/Stage1/List/Content/Cell_1';
  const amount = async () => (await widget(page, 'UI/Game/Main/StageTabs/Stage1')).text;
  for (let i = 0; i < 2; i++) {
    const before = await amount();
    assert.ok(await tap(page, cell + '/Produce'));
    await until(page, async () => (await amount()) !== before, 10000, 'the produced amount');
  }
  assert.ok((await soundsFetched(page)).some((s) => s.file === missing), 'the missing sound was asked for');
  const said = phone.log.filter((l) => l.includes(missing));
  assert.equal(said.length, 1, 'the missing sound is logged once: ' + said.join(' | '));
  assert.deepEqual(phone.log.filter((l) => /page error/.test(l)), []);
});

// Stops what moves on the main screen: the wall clock (the income tick) and the scaled time
// (the tutorial's hand, the bars' tweens).
function holdStill(page) {
  return page.evaluate(() => {
    const t = Date.now();
    Date.now = () => t;
    Module._zw_time_scale(0);
  });
}

// The canvas draws and the game's frames during the next `ms` of the page's time.
function count(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const f = ZW.stats.frames, t = ZW.stats.ticks;
    setTimeout(() => resolve({ draws: ZW.stats.frames - f, frames: ZW.stats.ticks - t }), ms);
  }), ms);
}

test('a still screen draws nothing and runs few frames; a tap brings the next frame at once', async () => {
  await phone.fresh();
  const page = await greet(await phone.page());
  const moving = await count(page, 1000);
  assert.ok(moving.draws > 10, `the main screen moves: ${JSON.stringify(moving)}`);

  await holdStill(page);
  await page.waitForTimeout(1000);
  const still = await count(page, 1000);
  assert.equal(still.draws, 0, 'nothing is drawn');
  assert.ok(still.frames <= 15, `few frames run: ${still.frames}`);

  // A finger on the screen asks for an animation frame rather than waiting out the pause.
  const asked = await page.evaluate(() => {
    document.getElementById('canvas').dispatchEvent(new PointerEvent('pointermove', { pointerType: 'mouse', clientX: 5, clientY: 5 }));
    return ZW.loop.raf !== 0;
  });
  assert.ok(asked, 'input asks for the next frame at once');
  assert.ok(await tap(page, SETTINGS));
  await until(page, async () => (await widget(page, 'UI/Settings/Frame/Close')).interactable, 10000, 'the settings');
});

test('a sprite decoded while the screen is still is drawn', async () => {
  await phone.fresh();
  const page = await greet(await phone.page());
  // From now on a sprite file not decoded yet arrives only when the test lets it.
  await page.evaluate(() => {
    const decode = ZW.image;
    window.heldSprites = [];
    ZW.image = (path) => new Promise((resolve) => heldSprites.push(() => resolve(decode(path))));
  });
  assert.ok(await tap(page, 'UI/Game/TopPanel/Level'));  // the map: files not shown before
  await until(page, () => page.evaluate(() => heldSprites.length > 0), 10000, 'the map to ask for a sprite');
  await page.waitForTimeout(500);
  await holdStill(page);
  await until(page, async () => (await count(page, 500)).draws === 0, 10000, 'the screen to be still');
  const before = await page.evaluate(() => ZW.stats.frames);
  await page.evaluate(() => heldSprites.forEach((release) => release()));
  await until(page, () => page.evaluate((n) => ZW.stats.frames > n, before), 5000, 'the arrived sprites to be drawn');
});
