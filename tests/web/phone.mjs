// The browser tests' phone: the web build served on localhost and opened in the system's
// chromium (never a downloaded browser) as a portrait phone, 390 x 844 points at three
// pixels per point, with touch.
//
//   const phone = await Phone.open();            // serves build/web/site, starts chromium
//   const page = await phone.page('?lang=ja');   // a new tab, loaded until interactive
//   await tap(page, 'UI/Game/TabBar/Upgrade');   // a finger on the widget's centre
//   await phone.close();
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE = process.env.ZARIDID_WEB_SITE || join(ROOT, 'build', 'web', 'site');
export const SHOTS = process.env.ZARIDID_UI_SHOTS || '';
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The chromium to drive: ZARIDID_CHROMIUM, else the first one on PATH.
export function findChromium() {
  if (process.env.ZARIDID_CHROMIUM) return process.env.ZARIDID_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      const path = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (path) return path;
    } catch {}
  }
  return '';
}

export class Phone {
  static async open() {
    if (!existsSync(join(SITE, 'index.html'))) throw new Error(`no web build at ${SITE}`);
    const server = await serve(SITE, 0);
    const browser = await chromium.launch({
      executablePath: findChromium(),
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
             '--disable-sync', '--disable-quic'],
    });
    return new Phone(server, browser);
  }
  constructor(server, browser) {
    this.server = server;
    this.browser = browser;
    this.context = null;
    this.log = [];
  }
  // A fresh phone: new storage, nothing saved.
  async fresh() {
    if (this.context) await this.context.close();
    this.context = await this.browser.newContext(PHONE);
    return this.context;
  }
  // A tab of the current phone, loaded until the game is interactive; `init` runs in the
  // page before any of its scripts.
  async page(query = '', init = null) {
    if (!this.context) await this.fresh();
    const page = await this.context.newPage();
    if (init) await page.addInitScript(init);
    page.on('console', (m) => this.log.push(m.text()));
    page.on('pageerror', (e) => this.log.push('page error: ' + e.message));
    await page.goto(this.server.url + query);
    await page.waitForFunction(() => window.zarididInteractiveAt, null, { timeout: 60000 });
    return page;
  }
  async close() {
    await this.browser.close();
    await this.server.close();
  }
}

// A widget by its object path: {found, shown, reachable, interactable, x, y, text}, x and y
// in canvas pixels.
export function widget(page, path) {
  return page.evaluate((p) => JSON.parse(Module.ccall('zw_widget', 'string', ['string'], [p])), path);
}

// A finger taps the widget's centre; false when a player could not tap it.
export async function tap(page, path) {
  const w = await widget(page, path);
  if (!w.found || !w.shown || !w.reachable || !w.interactable) return false;
  await page.touchscreen.tap(w.x / PHONE.deviceScaleFactor, w.y / PHONE.deviceScaleFactor);
  return true;
}

// Waits until fn(page) gives a truthy value; that value.
export async function until(page, fn, timeoutMs = 20000, what = 'a condition') {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await fn(page);
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

// The storage's mirror passes so far, and whether one is running.
export function storage(page) {
  return page.evaluate(() => ({ syncs: ZStore.syncs, busy: ZStore.busy, status: ZStore.status }));
}

// The records IndexedDB holds now, name -> text, read in the page.
export function storedRecords(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const req = indexedDB.open('zaridid', 1);
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const out = {};
      const tx = req.result.transaction('files', 'readonly');
      const cur = tx.objectStore('files').openCursor();
      cur.onsuccess = () => {
        const c = cur.result;
        if (!c) return;
        out[String(c.key)] = new TextDecoder().decode(c.value);
        c.continue();
      };
      tx.oncomplete = () => { req.result.close(); resolve(out); };
    };
  }));
}

// What a player answers first in a new game: the consent asked at a first start, then the
// lab bot's greeting bubble, each tapped once it is there. Gives the page back.
export async function greet(page) {
  const OK = 'UI/GDPR/Frame/Content/OkButton', HELLO = 'UI/Tutorial/Area/Dialog_0';
  await until(page, async () => {
    if ((await widget(page, OK)).shown) await tap(page, OK);
    return !(await widget(page, 'UI/GDPR')).shown;
  }, 15000, 'the consent to be answered');
  await until(page, async () => {
    const hello = await widget(page, HELLO);
    if (!hello.shown) return true;
    await tap(page, HELLO);
    return false;
  }, 15000, 'the greeting to be answered');
  return page;
}
