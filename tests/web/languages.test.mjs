// Japanese and Thai in the browser: the new game's main screen, drawn by the browser's text
// engine, matches the desktop's software-rendered picture of the same state within a
// tolerance (glyphs may sit a pixel or two apart; missing or wrongly shaped text does not).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Phone, ROOT, SHOTS } from './phone.mjs';

const DESKTOP = [process.env.ZARIDID_DESKTOP, join(ROOT, 'build/dev/zaridid'), join(ROOT, 'build/release/zaridid')]
  .find((p) => p && existsSync(p));
let phone, scratch;

before(async () => {
  phone = await Phone.open();
  scratch = mkdtempSync(join(tmpdir(), 'zaridid-web-'));
});
after(async () => {
  await phone.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The desktop's picture of a new game one second in, at the phone's pixel size.
function desktopShot(lang) {
  const png = join(scratch, `desktop-${lang}.png`);
  execFileSync(DESKTOP, ['--headless', '--seconds', '1', '--screenshot', png, '--size', '1170x2532', '--lang', lang,
                         '--data-dir', join(scratch, 'data-' + lang)], { stdio: 'ignore' });
  return readFileSync(png);
}

// The share of the picture below the top panel that differs, both scaled down sixfold so a
// glyph a pixel away is no difference but a word drawn otherwise is.
function difference(page, a, b) {
  const url = (png) => 'data:image/png;base64,' + png.toString('base64');
  return page.evaluate(async ([a, b]) => {
    const load = (src) => new Promise((ok, fail) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = fail;
      img.src = src;
    });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const W = Math.round(ia.width / 6), H = Math.round(ia.height / 6);
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = W;
      c.height = H;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, W, H);
      return g.getImageData(0, 0, W, H).data;
    };
    const pa = pixels(ia), pb = pixels(ib);
    let far = 0, n = 0;
    for (let i = Math.round(560 / 6) * W * 4; i < pa.length; i += 4, n++) {
      const d = Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2]));
      if (d > 40) far++;
    }
    return far / n;
  }, [url(a), url(b)]);
}

for (const lang of ['ja', 'th']) {
  test(`${lang} renders as on the desktop`, { skip: !DESKTOP && 'no desktop build to compare with' }, async () => {
    await phone.fresh();
    const page = await phone.page('?lang=' + lang);
    await page.waitForTimeout(300);
    const web = await page.screenshot();
    if (SHOTS) writeFileSync(join(SHOTS, `web-compare-${lang}.png`), web);
    const same = await difference(page, web, desktopShot(lang));
    const english = await difference(page, web, desktopShot('en'));
    assert.ok(same < 0.03, `${(same * 100).toFixed(2)}% of the ${lang} screen differs from the desktop's`);
    assert.ok(same < english * 0.75, `the ${lang} screen is no nearer the desktop's ${lang} (${same}) than its English (${english})`);
  });
}
