// zaridid_web.js — the browser side of the engine's web backend (an emscripten JS library).
//
// Drawing goes to the page's 2D canvas; every texture (a sprite at one size, a text block)
// is an offscreen canvas kept by id. Text is shaped and drawn by the browser, so every
// script the browser's fonts cover comes out right. Sprites are the game's SVG files,
// rasterised by the browser at the size they are drawn. Sounds go through Web Audio, which
// starts on the first tap as browsers require. The C++ side owns ids and caching policy;
// this side only keeps pixels.

mergeInto(LibraryManager.library, {
  $ZW__postset: 'ZW.init();',
  $ZW: {
    ctx: null,
    // Maps are made by init: emscripten copies only plain values into the output.
    textures: null,           // id -> {canvas, w, h, ready, tinted: Map}
    images: null,             // file path -> Promise<HTMLImageElement|null>
    decoded: null,            // file path -> HTMLImageElement, once decoded
    pendingSprites: 0,
    arrived: 0,               // sprites decoded since the game last asked (zw_sprites_arrived)
    loop: null,               // {step, raf, timer}: the game's frames (zw_run_frames)
    // For the figures and tests: sprites asked for and the time spent drawing them, the
    // game's frames run and those drawn into the canvas, sounds started.
    stats: {sprites: 0, rasterMs: 0, ticks: 0, frames: 0, soundsStarted: 0},
    scratch: null,            // a canvas for measuring text
    audio: null,              // {ctx, music: GainNode, sounds: GainNode}
    clips: null,              // file path -> Promise<AudioBuffer|null>
    fetched: null,            // file path -> Promise<ArrayBuffer|null>
    interactive: null,        // a Promise, resolved at the first interactive frame
    interactiveNow: null,     // resolves it
    music: null,              // {path, source}
    volumes: [1, 1],
    wantedMusic: null,        // {path, loop} asked for before audio could start

    init: function () {
      ZW.textures = new Map();
      ZW.images = new Map();
      ZW.decoded = new Map();
      ZW.firstScreen = new Set();
      ZW.clips = new Map();
      ZW.fetched = new Map();
      ZW.interactive = new Promise(function (resolve) { ZW.interactiveNow = resolve; });
      ZW.scratch = document.createElement('canvas').getContext('2d');
    },
    canvas: function () {
      return Module['canvas'] || document.getElementById('canvas');
    },
    context: function () {
      if (!ZW.ctx) ZW.ctx = ZW.canvas().getContext('2d', {alpha: false});
      return ZW.ctx;
    },
    css: function (rgba) {
      rgba >>>= 0;
      return 'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' +
             ((rgba & 255) / 255) + ')';
    },
    // A texture drawn with a colour other than white: made once per colour.
    tinted: function (t, rgb) {
      if (!t.tinted) t.tinted = new Map();
      var c = t.tinted.get(rgb);
      if (c) return c;
      c = document.createElement('canvas');
      c.width = t.canvas.width;
      c.height = t.canvas.height;
      var g = c.getContext('2d');
      g.drawImage(t.canvas, 0, 0);
      g.globalCompositeOperation = 'multiply';
      g.fillStyle = 'rgb(' + (rgb >>> 16) + ',' + ((rgb >>> 8) & 255) + ',' + (rgb & 255) + ')';
      g.fillRect(0, 0, c.width, c.height);
      g.globalCompositeOperation = 'destination-in';
      g.drawImage(t.canvas, 0, 0);
      if (t.tinted.size > 8) t.tinted.clear();
      t.tinted.set(rgb, c);
      return c;
    },
    image: function (path) {
      var p = ZW.images.get(path);
      if (p) return p;
      p = new Promise(function (resolve) {
        var bytes;
        try {
          bytes = FS.readFile(path);
        } catch (e) {
          resolve(null);
          return;
        }
        var type = path.endsWith('.svg') ? 'image/svg+xml' : 'image/png';
        var url = URL.createObjectURL(new Blob([bytes], {type: type}));
        var img = new Image();
        img.onload = function () {
          ZW.decoded.set(path, img);
          resolve(img);
        };
        img.onerror = function () {
          console.error('render: the sprite ' + path + ' could not be decoded');
          resolve(null);
        };
        img.src = url;
      });
      ZW.images.set(path, p);
      return p;
    },
    // The game's frames: one an animation frame while the picture changes; once the game
    // says it is still, one every stillMs, and at once when input (or a sprite) arrives.
    stillMs: 100,
    tick: function () {
      var l = ZW.loop;
      l.raf = 0;
      if (l.timer) clearTimeout(l.timer);
      l.timer = 0;
      ZW.stats.ticks++;
      // A hidden tab runs no frames, as before: its next animation frame comes when shown.
      if (l.step() || document.hidden) l.raf = requestAnimationFrame(ZW.tick);
      else l.timer = setTimeout(ZW.wake, ZW.stillMs);
    },
    wake: function () {
      var l = ZW.loop;
      if (!l || l.raf) return;
      if (l.timer) clearTimeout(l.timer);
      l.timer = 0;
      l.raf = requestAnimationFrame(ZW.tick);
    },
    // Decodes, while the start-up waits, the sprite files the first screen will draw: those
    // a new game's first screen draws (listed by the build) and those this browser's last
    // start drew (a player further on sees other stages).
    firstScreen: null,        // sprite files asked for before the first interactive frame
    interactiveSeen: false,
    remembered: 'zaridid-first-screen',
    prefetchSprites: function () {
      var files = new Set();
      try {
        FS.readFile('/data/Sprites/first-screen.txt', {encoding: 'utf8'}).split('\n').forEach(function (p) {
          if (!p) return;
          ['.svg', '.png'].some(function (ext) {
            var f = '/data/' + p + ext;
            if (!FS.analyzePath(f).exists) return false;
            files.add(f);
            return true;
          });
        });
      } catch (e) {}
      try {
        JSON.parse(localStorage.getItem(ZW.remembered) || '[]').forEach(function (f) {
          if (typeof f === 'string' && FS.analyzePath(f).exists) files.add(f);
        });
      } catch (e) {}
      files.forEach(function (f) { ZW.image(f); });
    },
    rememberFirstScreen: function () {
      ZW.interactiveSeen = true;
      try {
        localStorage.setItem(ZW.remembered, JSON.stringify(Array.from(ZW.firstScreen)));
      } catch (e) {}
    },
    raster: function (t, img) {
      var t0 = performance.now();
      var c = document.createElement('canvas');
      c.width = t.w;
      c.height = t.h;
      c.getContext('2d').drawImage(img, 0, 0, t.w, t.h);
      ZW.stats.rasterMs += performance.now() - t0;
      t.canvas = c;
      t.ready = true;
    },
    font: function (px, bold, family) {
      return (bold ? 'bold ' : '') + px + 'px ' + family;
    },
    // Audio -----------------------------------------------------------------------------
    startAudio: function () {
      if (ZW.audio) {
        if (ZW.audio.ctx.state === 'suspended') ZW.audio.ctx.resume();
        return;
      }
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return;
      var ctx = new AC();
      var music = ctx.createGain(), sounds = ctx.createGain();
      music.connect(ctx.destination);
      sounds.connect(ctx.destination);
      music.gain.value = ZW.volumes[0];
      sounds.gain.value = ZW.volumes[1];
      ZW.audio = {ctx: ctx, music: music, sounds: sounds};
      if (ctx.state === 'suspended') ctx.resume();
      if (ZW.wantedMusic) ZW.playMusic(ZW.wantedMusic.path, ZW.wantedMusic.loop);
    },
    // The bytes of a sound file beside the page, fetched once and never before the first
    // interactive frame (the first screen waits for nothing of sound); null when it cannot
    // be fetched, said once.
    bytes: function (path) {
      var p = ZW.fetched.get(path);
      if (p) return p;
      p = ZW.interactive.then(function () {
        return fetch(path).then(function (r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        });
      }).catch(function (e) {
        console.error('audio: ' + path + ' could not be fetched (' + e.message + '); it stays silent');
        return null;
      });
      ZW.fetched.set(path, p);
      return p;
    },
    clip: function (path) {
      var p = ZW.clips.get(path);
      if (p) return p;
      var ctx = ZW.audio.ctx;
      p = ZW.bytes(path).then(function (bytes) {
        if (!bytes) return null;
        return new Promise(function (resolve) {
          // decodeAudioData takes the buffer over: it gets a copy, the fetched bytes stay.
          ctx.decodeAudioData(bytes.slice(0), resolve, function () {
            console.error('audio: ' + path + ' could not be decoded; it stays silent');
            resolve(null);
          });
        });
      });
      ZW.clips.set(path, p);
      return p;
    },
    play: function (buffer, group, loop) {
      var s = ZW.audio.ctx.createBufferSource();
      s.buffer = buffer;
      s.loop = loop;
      s.connect(group);
      s.start();
      ZW.stats.soundsStarted++;
      return s;
    },
    // The music starts when its file has arrived (and the player has tapped once).
    playMusic: function (path, loop) {
      ZW.stopMusic();
      ZW.wantedMusic = {path: path, loop: loop};
      ZW.bytes(path);  // downloading while the player has not tapped yet
      if (!ZW.audio) return;
      var entry = {path: path, source: null};
      ZW.music = entry;
      ZW.clip(path).then(function (buffer) {
        if (!buffer || ZW.music !== entry) return;
        entry.source = ZW.play(buffer, ZW.audio.music, loop);
      });
    },
    stopMusic: function () {
      ZW.wantedMusic = null;
      if (ZW.music && ZW.music.source) ZW.music.source.stop();
      ZW.music = null;
    },
  },

  zw_canvas_size__deps: ['$ZW'],
  zw_canvas_size: function (w, h) {
    var c = ZW.canvas();
    HEAP32[w >> 2] = c.width;
    HEAP32[h >> 2] = c.height;
  },

  zw_begin_frame__deps: ['$ZW'],
  zw_begin_frame: function (rgba) {
    ZW.stats.frames++;
    var g = ZW.context();
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.fillStyle = ZW.css(rgba);
    g.fillRect(0, 0, g.canvas.width, g.canvas.height);
  },

  zw_fill_rect__deps: ['$ZW'],
  zw_fill_rect: function (x, y, w, h, rgba) {
    var g = ZW.ctx;
    g.fillStyle = ZW.css(rgba);
    g.fillRect(x, y, w, h);
  },

  zw_fill_rounded_rect__deps: ['$ZW'],
  zw_fill_rounded_rect: function (x, y, w, h, r, rgba) {
    var g = ZW.ctx;
    g.fillStyle = ZW.css(rgba);
    g.beginPath();
    g.moveTo(x + r, y);
    g.arcTo(x + w, y, x + w, y + h, r);
    g.arcTo(x + w, y + h, x, y + h, r);
    g.arcTo(x, y + h, x, y, r);
    g.arcTo(x, y, x + w, y, r);
    g.closePath();
    g.fill();
  },

  zw_push_clip__deps: ['$ZW'],
  zw_push_clip: function (x, y, w, h) {
    var g = ZW.ctx;
    g.save();
    g.beginPath();
    g.rect(x, y, w, h);
    g.clip();
  },

  zw_pop_clip__deps: ['$ZW'],
  zw_pop_clip: function () {
    ZW.ctx.restore();
  },

  // Rasterises a sprite file at w x h: at once when the browser has decoded the file
  // before (a popup growing in asks for a new size every frame), else from the frame after
  // the file is decoded.
  zw_load_sprite__deps: ['$ZW'],
  zw_load_sprite: function (id, pathPtr, w, h) {
    var path = UTF8ToString(pathPtr);
    var t = {canvas: null, w: w, h: h, ready: false};
    ZW.textures.set(id, t);
    if (ZW.stats.sprites++ === 0) performance.mark('zw:first sprite asked');
    if (!ZW.interactiveSeen) ZW.firstScreen.add(path);
    var img = ZW.decoded.get(path);
    if (img) {
      ZW.raster(t, img);
      return;
    }
    ZW.pendingSprites++;
    ZW.image(path).then(function (img) {
      ZW.pendingSprites--;
      if (ZW.pendingSprites === 0) performance.mark('zw:sprites decoded');
      if (!img || ZW.textures.get(id) !== t) return;
      ZW.raster(t, img);
      // The picture shown lacks this sprite: the next frame draws again, at once.
      ZW.arrived++;
      ZW.wake();
    });
  },

  // The start-up waits (the loading screen is up): time to decode the first screen's files.
  zw_prefetch_sprites__deps: ['$ZW'],
  zw_prefetch_sprites: function () {
    ZW.prefetchSprites();
  },

  zw_sprites_arrived__deps: ['$ZW'],
  zw_sprites_arrived: function () {
    var n = ZW.arrived;
    ZW.arrived = 0;
    return n;
  },

  // Runs frame() (an int(void) function of the game) as ZW.tick describes: it gives 1 while
  // frames should follow one another, 0 once the game is still.
  zw_run_frames__deps: ['$ZW'],
  zw_run_frames: function (frame) {
    ZW.loop = {step: function () { return {{{ makeDynCall('i', 'frame') }}}(); }, raf: 0, timer: 0};
    ZW.wake();
  },

  zw_pending_sprites__deps: ['$ZW'],
  zw_pending_sprites: function () {
    return ZW.pendingSprites;
  },

  // Width, ascent and descent of a run as the browser draws it, in whole pixels.
  zw_measure_text__deps: ['$ZW'],
  zw_measure_text: function (textPtr, px, bold, familyPtr, out) {
    var g = ZW.scratch;
    g.font = ZW.font(px, bold, UTF8ToString(familyPtr));
    var m = g.measureText(UTF8ToString(textPtr));
    var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.9;
    var descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.25;
    HEAP32[out >> 2] = Math.ceil(m.width);
    HEAP32[(out >> 2) + 1] = Math.ceil(ascent);
    HEAP32[(out >> 2) + 2] = Math.ceil(descent);
  },

  // A text texture of w x h; its pieces are drawn into it by zw_text_piece.
  zw_text_begin__deps: ['$ZW'],
  zw_text_begin: function (id, w, h) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    ZW.textures.set(id, {canvas: c, w: w, h: h, ready: true});
  },

  zw_text_piece__deps: ['$ZW'],
  zw_text_piece: function (id, textPtr, px, bold, familyPtr, rgba, x, baseline) {
    var t = ZW.textures.get(id);
    if (!t) return;
    var g = t.canvas.getContext('2d');
    g.font = ZW.font(px, bold, UTF8ToString(familyPtr));
    g.fillStyle = ZW.css(rgba);
    g.textBaseline = 'alphabetic';
    g.fillText(UTF8ToString(textPtr), x, baseline);
  },

  zw_free_texture__deps: ['$ZW'],
  zw_free_texture: function (id) {
    ZW.textures.delete(id);
  },

  zw_draw_texture__deps: ['$ZW'],
  zw_draw_texture: function (id, sx, sy, sw, sh, dx, dy, dw, dh, rgba) {
    var t = ZW.textures.get(id);
    if (!t || !t.ready) return 0;
    rgba >>>= 0;
    var alpha = (rgba & 255) / 255;
    if (alpha <= 0 || dw <= 0 || dh <= 0) return 1;
    var rgb = rgba >>> 8;
    var src = rgb === 0xffffff ? t.canvas : ZW.tinted(t, rgb);
    var g = ZW.ctx;
    g.globalAlpha = alpha;
    if (sw > 0 && sh > 0)
      g.drawImage(src, sx, sy, sw, sh, dx, dy, dw, dh);
    else
      g.drawImage(src, dx, dy, dw, dh);
    g.globalAlpha = 1;
    return 1;
  },

  zw_audio_volume__deps: ['$ZW'],
  zw_audio_volume: function (group, volume) {
    ZW.volumes[group] = volume;
    if (ZW.audio) (group === 0 ? ZW.audio.music : ZW.audio.sounds).gain.value = volume;
  },

  zw_audio_music__deps: ['$ZW'],
  zw_audio_music: function (pathPtr, loop) {
    ZW.playMusic(UTF8ToString(pathPtr), !!loop);
  },

  zw_audio_stop_music__deps: ['$ZW'],
  zw_audio_stop_music: function () {
    ZW.stopMusic();
  },

  zw_audio_sound__deps: ['$ZW'],
  zw_audio_sound: function (pathPtr) {
    if (!ZW.audio || ZW.audio.ctx.state !== 'running') return;
    var path = UTF8ToString(pathPtr);
    var asked = performance.now();
    // A sound that arrives long after what it belonged to is left out.
    ZW.clip(path).then(function (buffer) {
      if (buffer && performance.now() - asked < 1000) ZW.play(buffer, ZW.audio.sounds, false);
    });
  },

  // The first interactive frame: what waited for it (sounds) may start now.
  zw_interactive__deps: ['$ZW'],
  zw_interactive: function () {
    performance.mark('zw:interactive');
    ZW.interactiveNow();
    ZW.rememberFirstScreen();
    if (Module['onInteractive']) Module['onInteractive']();
  },

  zw_vibrate: function (ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },

  zw_locale: function (out, size) {
    var params = new URLSearchParams(location.search);
    var lang = params.get('lang') || navigator.language || 'en';
    stringToUTF8(lang, out, size);
  },
});
