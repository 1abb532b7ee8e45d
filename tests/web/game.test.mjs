// The game in a phone's browser: it loads to an interactive screen, taps buy and produce,
// progress survives a reload and a tab killed while it saves.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, widget, tap, until, storage, storedRecords, greet } from './phone.mjs';

const CELL = 'UI/Game/Main/Stages/Stage1/List/Content/Cell_1';
let phone;

before(async () => { phone = await Phone.open(); });
after(async () => { await phone.close(); });

// The count of the first manufacture, as its cell shows it.
async function firstCount(page) {
  return Number((await widget(page, CELL + '/Experience')).text);
}

// The offer the game presents early in a session, declined as a player would.
async function declineOffer(page) {
  if ((await widget(page, 'UI/EventOffer')).shown) await tap(page, 'UI/EventOffer/Frame/Offer/Close');
}

// Produces with taps until the first manufacture can be bought, then buys one; its new count.
async function buyFirst(page) {
  const start = await firstCount(page);
  await until(page, async () => {
    await declineOffer(page);
    const buy = await widget(page, CELL + '/Buy');
    if (buy.interactable && buy.reachable) return true;
    await tap(page, CELL + '/Produce');
    return false;
  }, 30000, 'the first manufacture to be affordable');
  assert.ok(await tap(page, CELL + '/Buy'));
  return until(page, async () => (await firstCount(page)) > start && (await firstCount(page)), 5000, 'the purchase');
}

// The game saves when the tab is hidden; resolves once that save is stored.
async function hideAndStore(page) {
  const { syncs } = await storage(page);
  await page.evaluate(() => Module._zw_on_pause(1));
  await until(page, async () => {
    const s = await storage(page);
    return s.syncs > syncs && !s.busy;
  }, 10000, 'the save to be stored');
  await page.evaluate(() => Module._zw_on_pause(0));
}

test('a new game loads to an interactive main screen', async () => {
  await phone.fresh();
  const page = await greet(await phone.page());
  const buy = await widget(page, CELL + '/Buy');
  assert.ok(buy.shown && buy.reachable, 'the first cell is on screen');
  assert.equal(await firstCount(page), 1);
  assert.equal((await storage(page)).status, 0, 'storage is available');
  assert.deepEqual(phone.log.filter((l) => /page error|\[error\]/i.test(l)), []);
});

test('taps produce and buy, production runs, and a reload keeps the progress', async () => {
  await phone.fresh();
  const page = await greet(await phone.page());
  const stage = async () => (await widget(page, 'UI/Game/Main/StageTabs/Stage1')).text;
  assert.equal(await stage(), '0');
  const count = await buyFirst(page);
  assert.equal(count, 2);
  // Two units produce by themselves: the stage's amount goes up without a tap.
  await tap(page, CELL + '/Produce');
  const before = await stage();
  await until(page, async () => (await stage()) !== before, 15000, 'production');

  await hideAndStore(page);
  await page.reload();
  await page.waitForFunction(() => window.zarididInteractiveAt, null, { timeout: 60000 });
  assert.equal(await firstCount(page), count, 'the bought unit is still there');
  assert.notEqual(await stage(), '0', 'the produced amount is still there');
});

test('a tab killed while it stores a save keeps the last good save', async (t) => {
  for (const when of ['while the new copy is written', 'after the new copy, before it replaces the old']) {
    await t.test(when, async () => {
      await phone.fresh();
      let page = await greet(await phone.page());
      const good = await buyFirst(page);
      await hideAndStore(page);
      const stored = await storedRecords(page);
      assert.ok(stored.save, 'a save is stored');

      // Another unit, and the tab dies in the middle of storing it.
      await buyFirst(page);
      const cdp = await page.context().newCDPSession(page);
      await page.evaluate(() => { ZStore.hold = true; });  // the second step never comes
      await page.evaluate(() => Module._zw_on_pause(1));
      if (!when.startsWith('while')) {
        await until(page, async () => 'pending/save' in (await storedRecords(page)), 5000, 'the new copy');
      }
      const crashed = new Promise((resolve) => page.once('crash', resolve));
      cdp.send('Page.crash').catch(() => {});  // answered by no one: the tab is gone
      await Promise.race([crashed, page.waitForTimeout(5000).catch(() => {})]);
      await Promise.race([page.close().catch(() => {}), new Promise((resolve) => setTimeout(resolve, 3000))]);

      page = await greet(await phone.page());
      const records = await storedRecords(page);
      assert.equal(await firstCount(page), good, 'the last good save is loaded');
      assert.ok(!Object.keys(records).some((k) => k.startsWith('pending/')), 'no unfinished copy is kept');
    });
  }
});

test('a full storage is shown to the player and keeps the last stored save', async () => {
  await phone.fresh();
  let page = await greet(await phone.page());
  const good = await buyFirst(page);
  await hideAndStore(page);

  // From now on the browser says its storage is full.
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await buyFirst(page);
  await page.evaluate(() => Module._zw_on_pause(1));
  await page.evaluate(() => Module._zw_on_pause(0));
  await until(page, async () => (await widget(page, 'UI/SaveWarning/Banner')).shown, 10000, 'the warning');
  assert.equal((await storage(page)).status, 2);
  await page.close();

  page = await greet(await phone.page());
  assert.equal(await firstCount(page), good, 'the last stored save is loaded');
  assert.equal((await widget(page, 'UI/SaveWarning/Banner')).shown, false);
});

test('Escape and the browser\'s back close the window on top and the game stays', async (t) => {
  const ways = { 'Escape': (page) => page.keyboard.press('Escape'), 'the back button': (page) => page.goBack() };
  for (const [way, press] of Object.entries(ways)) {
    await t.test(way, async () => {
      await phone.fresh();
      const page = await greet(await phone.page());
      const url = page.url();
      assert.ok(await tap(page, 'UI/Game/TopPanel/Settings'));
      await until(page, async () => (await widget(page, 'UI/Settings/Frame/Close')).interactable, 10000, 'the settings');
      await press(page);
      await until(page, async () => !(await widget(page, 'UI/Settings')).shown, 5000, 'the settings to close');
      assert.equal(page.url(), url);
      assert.ok((await widget(page, CELL + '/Produce')).reachable, 'the main screen is back');
    });
  }
});

test('a stored game the browser cannot read is never written over', async () => {
  await phone.fresh();
  let page = await greet(await phone.page());
  const good = await buyFirst(page);
  await hideAndStore(page);
  await page.close();

  // The browser fails to read the stored folder: the game starts afresh, warns, and saves
  // into memory only.
  page = await greet(await phone.page('', () => {
    IDBObjectStore.prototype.openCursor = function () { throw new DOMException('The storage is not readable.', 'UnknownError'); };
  }));
  assert.equal(await firstCount(page), 1);
  await until(page, async () => (await widget(page, 'UI/SaveWarning/Banner')).shown, 10000, 'the warning');
  await buyFirst(page);
  await page.evaluate(() => Module._zw_on_pause(1));
  await page.waitForTimeout(500);
  await page.close();

  page = await greet(await phone.page());
  assert.equal(await firstCount(page), good, 'the stored game is still there');
});

test('a second tab of the game never stores over the first', async () => {
  await phone.fresh();
  const first = await greet(await phone.page());
  const good = await buyFirst(first);
  await hideAndStore(first);

  const second = await greet(await phone.page());
  assert.equal(await firstCount(second), good, 'the second tab starts from the stored game');
  await until(second, async () => (await widget(second, 'UI/SaveWarning/Banner')).shown, 10000, 'its warning');

  // The first tab goes on and stores; then the second, behind it, saves what it has.
  await buyFirst(first);
  const newest = await buyFirst(first);
  await hideAndStore(first);
  await buyFirst(second);
  await second.evaluate(() => Module._zw_on_pause(1));
  await second.waitForTimeout(1000);
  await second.close();
  await first.close();

  const again = await greet(await phone.page());
  assert.equal(await firstCount(again), newest, 'the first tab\'s progress is what was stored');
});
