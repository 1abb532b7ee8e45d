// The phone's pictures, for people to look at: with ZARIDID_UI_SHOTS naming a folder, each
// language writes web-<lang>-<n>-<what>.png there (skipped otherwise):
//   1 new-game     the main screen of a new game
//   2 popup        the settings window, opened by a tap once the greetings are answered
//   3 all-stages   a late game: every stage open, big numbers
// Only cheap checks that each picture shows what it is meant to; no pixel is compared.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { Phone, SHOTS, widget, tap, until, greet, storage, storedRecords } from './phone.mjs';

let phone;
before(async () => { if (SHOTS) phone = await Phone.open(); });
after(async () => { if (phone) await phone.close(); });

// A player some weeks in, made from a new game's own save: the guided first minutes over
// (kCompleteStage of the tutorial), every stage open, every manufacture owned in numbers.
function lateGame(text) {
  const save = JSON.parse(text);
  const planet = save.PlanetsSave.planets[0];
  planet.TutorSave = { tutorialStage: 2600 };
  planet.currentLevel = 24;
  planet.MoneySoftStr = '912000000000000000';
  let amount = 487000000000000n;
  for (const s of planet.stageResources) {
    s.isLocked = false;
    s.valueStr = amount.toString();
    amount *= 1734n;
  }
  save.ManufacturesSave.manufactures.forEach((m, k) => {
    m.isLocked = false;
    m.valueStr = String(3 + ((9173 * (k + 7)) % 2400));
  });
  save.MoneyHardStr = '1250';
  return JSON.stringify(save);
}

function putRecord(page, name, text) {
  return page.evaluate(([name, text]) => new Promise((resolve, reject) => {
    const req = indexedDB.open('zaridid', 1);
    req.onsuccess = () => {
      const tx = req.result.transaction('files', 'readwrite');
      tx.objectStore('files').put(new TextEncoder().encode(text), name);
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
    req.onerror = () => reject(req.error);
  }), [name, text]);
}

for (const lang of ['en', 'ja', 'th']) {
  test(`the phone's pictures in ${lang}`, { skip: !SHOTS && 'ZARIDID_UI_SHOTS is not set' }, async () => {
    const shot = (page, n, what) => page.screenshot({ path: join(SHOTS, `web-${lang}-${n}-${what}.png`) });
    await phone.fresh();
    let page = await phone.page('?lang=' + lang);
    await page.waitForTimeout(500);
    await shot(page, 1, 'new-game');

    await greet(page);
    assert.ok(await tap(page, 'UI/Game/TopPanel/Settings'));
    await until(page, async () => (await widget(page, 'UI/Settings/Frame/Close')).interactable, 10000, 'the settings');
    await page.waitForTimeout(800);  // its show animation
    await shot(page, 2, 'popup');

    const { syncs } = await storage(page);
    await page.evaluate(() => Module._zw_on_pause(1));
    await until(page, async () => (await storage(page)).syncs > syncs && !(await storage(page)).busy, 10000, 'the save');
    const records = await storedRecords(page);
    await page.close();
    // The late game goes in while no tab of the game is open.
    const blank = await phone.context.newPage();
    await blank.goto(phone.server.url + 'no-such-page');
    await putRecord(blank, 'save', lateGame(records.save));
    await blank.close();
    page = await phone.page('?lang=' + lang);
    await page.waitForTimeout(500);
    const last = await widget(page, 'UI/Game/Main/StageTabs/Stage5');
    assert.ok(last.shown && last.text !== '0', 'the fifth stage is open');
    await shot(page, 3, 'all-stages');
  });
}
