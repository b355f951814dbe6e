// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's window: the controls built from the desktop window's layout, their
// words in the chosen language, and the user's input handed to the WebAssembly module, which
// runs the desktop's handlers and calculator and shows what they compute through `view`.
'use strict';

(() => {
  // The module compiles while the window is built and the pictures load and decode.
  const loadingModule = createCurveModule();
  const layout = globalThis.VARELDO_LAYOUT;
  const form = document.getElementById('Form1');
  const stage = document.getElementById('stage');

  // The six display texts in the order the calculator numbers them.
  const DISPLAY_FIELDS = ['Edit1', 'Edit2', 'Edit3', 'Label1', 'Label2', 'Edit4'];
  const {lowest: LOWEST_TEMPERATURE, highest: HIGHEST_TEMPERATURE,
         default: DEFAULT_TEMPERATURE} = layout.temperatures;  // [K]
  const [REPEAT_DELAY, REPEAT_INTERVAL] = layout.arrowRepeat;  // [ms]
  const LESSONS = layout.lessons;  // the kept curves' number, a lesson file's limits and suffix
  const controls = new Map();  // id → element
  const laidOut = new Map(layout.controls.map((control) => [control.id, control]));  // id → layout
  let module = null;
  let plotPixels = null;  // an ImageData over the module's plot picture
  let plotContext = null;  // the plot canvas's
  let colourShown = null;  // the colour circle's colour, 0x00BBGGRR
  let keptLines = null;  // an ImageData over the module's layer of the kept curves' lines

  // ---- The address: lesson links ------------------------------------------------------------

  // The state the address asks for; a value that is not one the window offers is left out,
  // and the window's own default used. `refused` lists the refused parameters as messages
  // ([key, arguments…]) for a one-line notice. Nothing from the address is ever put into markup.
  function requestedState() {
    const parameters = new URLSearchParams(location.search);
    const state = {temperature: DEFAULT_TEMPERATURE, automaticScaling: true, language: null,
                   kept: [], scroll: 0, refused: []};
    if (parameters.has('temperature')) {
      const text = parameters.get('temperature');
      const value = /^[0-9]{1,5}$/.test(text) ? Number(text) : NaN;
      if (value >= LOWEST_TEMPERATURE && value <= HIGHEST_TEMPERATURE) {
        state.temperature = value;
      } else {
        state.refused.push(['badTemperature', LOWEST_TEMPERATURE, HIGHEST_TEMPERATURE]);
      }
    }
    if (parameters.has('scaling')) {
      const text = parameters.get('scaling');
      if (text === 'auto' || text === 'fixed') {
        state.automaticScaling = text === 'auto';
      } else {
        state.refused.push(['badScaling']);
      }
    }
    if (parameters.has('kept')) {
      const kept = keptOf(parameters.get('kept'));
      if (kept !== null) {
        state.kept = kept;
      } else {
        state.refused.push(['badKept', LESSONS.keptCapacity, LOWEST_TEMPERATURE,
                            HIGHEST_TEMPERATURE]);
      }
    }
    if (parameters.has('scroll')) {
      const text = parameters.get('scroll');
      const value = /^[0-9]{1,4}$/.test(text) ? Number(text) : NaN;
      if (value <= LESSONS.maxScroll) {
        state.scroll = value;
      } else {
        state.refused.push(['badScroll', 0, LESSONS.maxScroll]);
      }
    }
    if (parameters.has('lang')) {
      const text = parameters.get('lang');
      const language = chooseLanguage([text]);
      if (language !== null) {
        state.language = language;
      } else {
        state.refused.push(['badLanguage', Object.keys(layout.words).sort().join(', ')]);
      }
    }
    return state;
  }

  // The kept curves' temperatures a link gives ("3040,13000"): each a temperature the window
  // offers, none twice, no more than the plot keeps; null for anything else.
  function keptOf(text) {
    const kept = text.split(',').map((part) => (/^[0-9]{1,5}$/.test(part) ? Number(part) : NaN));
    const allowed = kept.every((value) => value >= LOWEST_TEMPERATURE &&
                                          value <= HIGHEST_TEMPERATURE);
    return allowed && kept.length <= LESSONS.keptCapacity && new Set(kept).size === kept.length
        ? kept : null;
  }

  // The page's message `key` in the page's language, %1, %2, … replaced by `values`.
  function message(key, ...values) {
    return layout.messages[language][key].replace(/%(\d)/g, (all, n) => String(values[n - 1]));
  }

  // The first of `wanted` (BCP 47 or POSIX names, most preferred first) that the window speaks;
  // a name with a region falls back to its bare language ("de-AT" to "de"). Null when none.
  function chooseLanguage(wanted) {
    const available = Object.keys(layout.words);
    const byLowerCase = new Map(available.map((name) => [name.toLowerCase(), name]));
    for (const name of wanted) {
      const normal = String(name).replace('-', '_').toLowerCase();
      const bare = normal.split('_')[0];
      const match = byLowerCase.get(normal) || byLowerCase.get(bare);
      if (match) {
        return match;
      }
    }
    return null;
  }

  function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.hidden = false;
  }

  // ---- The window ---------------------------------------------------------------------------

  function px(value) {
    return `${value}px`;
  }

  // [px] the width of a control's border: its raised edge or its frame.
  function borderOf(control) {
    return control ? control.bevel || control.frame || 0 : 0;
  }

  // Boxes are relative to the parent's outer edge; CSS places inside the parent's border.
  function place(element, control, parentControl) {
    const [x, y, width, height] = control.box;
    const inset = borderOf(parentControl);
    Object.assign(element.style, {left: px(x - inset), top: px(y - inset),
                                  width: px(width), height: px(height)});
  }

  function applyFont(element, control) {
    Object.assign(element.style, {
      fontFamily: `'${control.font.family}'`,
      fontSize: px(control.font.pixelSize),
      fontWeight: control.font.bold ? 'bold' : 'normal',
      fontStyle: control.font.italic ? 'italic' : 'normal',
      color: control.colour,
    });
  }

  const builders = {
    panel(control) {
      const element = document.createElement('div');
      element.style.background = control.background;
      if (control.bevel > 0) {
        Object.assign(element.style, {
          borderStyle: 'solid',
          borderWidth: px(control.bevel),
          borderColor: `${layout.palette.light} ${layout.palette.dark} ${layout.palette.dark} ${layout.palette.light}`,
        });
      }
      return element;
    },
    group(control) {
      const element = document.createElement('div');
      element.style.background = control.background;
      const frame = document.createElement('div');
      frame.className = 'group-frame';
      frame.style.top = px(layout.groupFrameTop);
      frame.style.borderColor = layout.palette.shadow;
      element.append(frame);
      return element;
    },
    label(control) {
      const element = document.createElement('div');
      element.style.background = control.background;
      return element;
    },
    edit(control) {
      const element = document.createElement('input');
      element.type = 'text';
      element.readOnly = control.readOnly;
      element.spellcheck = false;
      element.autocomplete = 'off';
      Object.assign(element.style, {background: layout.palette.base,
                                    borderColor: layout.palette.shadow});
      return element;
    },
    button() {
      const element = document.createElement('button');
      element.type = 'button';
      return element;
    },
    radio(control) {
      const element = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = control.group;
      input.id = `${control.id}Input`;
      input.checked = control.checked;
      const text = document.createElement('span');
      element.append(input, text);
      return element;
    },
    circle(control) {
      const element = document.createElement('div');
      const disc = document.createElement('div');
      const [, , width, height] = control.box;
      const diameter = Math.min(width, height);
      Object.assign(disc.style, {
        left: px(Math.trunc((width - diameter) / 2)), top: px(Math.trunc((height - diameter) / 2)),
        width: px(diameter), height: px(diameter),
        background: control.background, borderColor: control.pen,
      });
      element.setAttribute('role', 'img');
      element.append(disc);
      return element;
    },
    rectangle(control) {
      const element = document.createElement('div');
      Object.assign(element.style, {background: control.background, borderColor: control.pen});
      return element;
    },
    image(control) {
      if (control.id === 'Image1') {
        const canvas = document.createElement('canvas');
        [, , canvas.width, canvas.height] = control.box;
        return canvas;
      }
      const image = document.createElement('img');
      image.alt = '';
      image.draggable = false;
      return image;
    },
    scrollbox(control) {
      const element = document.createElement('div');
      element.style.borderWidth = px(control.frame);
      return element;
    },
    updown() {
      const element = document.createElement('div');
      const up = document.createElement('div');
      up.className = 'up';
      const down = document.createElement('div');
      down.className = 'down';
      element.append(up, down);
      element.setAttribute('role', 'spinbutton');
      element.setAttribute('aria-valuemin', String(LOWEST_TEMPERATURE));
      element.setAttribute('aria-valuemax', String(HIGHEST_TEMPERATURE));
      return element;
    },
  };

  function buildWindow() {
    const [width, height] = layout.size;
    Object.assign(form.style, {width: px(width), height: px(height),
                               background: layout.palette.window});
    for (const control of layout.controls) {
      const parent = control.parent ? controls.get(control.parent) : form;
      const element = builders[control.kind](control);
      element.id = control.id;
      element.classList.add('control', control.kind);
      element.hidden = !control.visible;
      place(element, control, laidOut.get(control.parent));
      applyFont(element, control);
      parent.append(element);
      controls.set(control.id, element);
    }
    addKeptCurvesLayer();
    addPlotPosition();
    addTemperatureReason();
    setTabOrder();
  }

  // Tab visits the controls in the desktop window's order; nothing else takes the focus by Tab.
  function setTabOrder() {
    for (const element of form.querySelectorAll('input, button, .scrollbox')) {
      element.tabIndex = -1;
    }
    layout.tabOrder.forEach((id, index) => {
      const element = controls.get(id);
      (element.querySelector('input') || element).tabIndex = index + 1;
    });
  }

  // The plot's position, which F6 takes the keyboard to (no stop of the Tab order): over the
  // scroll bar, a scroll bar to assistive technology, with the wavelengths shown.
  function addPlotPosition() {
    const box = controls.get('ScrollBox1');
    const position = document.createElement('div');
    position.id = 'PlotPosition';
    position.tabIndex = -1;
    position.setAttribute('role', 'scrollbar');
    position.setAttribute('aria-orientation', 'horizontal');
    position.setAttribute('aria-controls', 'Image1');
    position.setAttribute('aria-valuemin', '0');
    box.parentElement.append(position);
    const [, , width, height] = laidOut.get('ScrollBox1').box;
    Object.assign(position.style, {left: box.style.left, top: box.style.top,
                                   width: px(width), height: px(height)});
    controls.set('PlotPosition', position);
  }

  // Where a typed temperature's reason for not being taken shows: under the field, above every
  // control, and said at once by assistive technology.
  function addTemperatureReason() {
    const reason = document.createElement('div');
    reason.id = 'temperatureReason';
    reason.setAttribute('role', 'alert');
    reason.hidden = true;
    form.append(reason);
  }

  // The kept curves' layer over the plot picture; it takes no pointer input.
  function addKeptCurvesLayer() {
    const plot = controls.get('Image1');
    const layer = document.createElement('canvas');
    layer.id = 'KeptCurves';
    layer.width = plot.width;
    layer.height = plot.height;
    layer.setAttribute('aria-hidden', 'true');
    Object.assign(layer.style, {left: plot.style.left, top: plot.style.top});
    plot.after(layer);
    controls.set('KeptCurves', layer);
  }

  // The words of every control in `language`.
  function applyWords(language) {
    document.documentElement.lang = language.replace('_', '-');
    for (const [id, words] of Object.entries(layout.words[language])) {
      const element = controls.get(id);
      if (!element) {
        continue;
      }
      const caption = element.classList.contains('radio') ? element.querySelector('span') : element;
      const showsWords = element.matches('.radio, .label, .button');
      if (showsWords && !DISPLAY_FIELDS.includes(id)) {  // the module writes the display texts
        caption.textContent = words.text;
      }
      setOrRemove(element, 'title', words.toolTip);
      setOrRemove(element, 'aria-label', words.accessibleName);
      setOrRemove(element, 'aria-description', words.accessibleDescription);
    }
  }

  // The page's own words, and each caption made the label of the field it names.
  function applyPageWords() {
    document.getElementById('endedText').textContent = message('ended');
    document.getElementById('startAgain').textContent = message('startAgain');
    document.getElementById('errorOk').textContent = message('ok');
    const captions = new Map();
    for (const control of layout.controls.filter((c) => c.captionOf)) {
      captions.set(control.captionOf, [...(captions.get(control.captionOf) || []), control.id]);
    }
    for (const [field, ids] of captions) {
      controls.get(field).setAttribute('aria-labelledby', ids.join(' '));
    }
  }

  function setOrRemove(element, attribute, value) {
    if (value) {
      element.setAttribute(attribute, value);
    } else {
      element.removeAttribute(attribute);
    }
  }

  // The whole window fitted into the viewport, its proportions kept.
  function fitToViewport() {
    const [width, height] = layout.size;
    const scale = Math.min(innerWidth / width, innerHeight / height);
    stage.style.transform = `scale(${scale})`;
  }

  // ---- What the module shows ----------------------------------------------------------------

  const view = {
    showText(field, text) {
      const element = controls.get(DISPLAY_FIELDS[field]);
      if (element.id === 'Edit1') {
        shownTemperature = text;
        restoreTemperature();
      } else if (element.tagName === 'INPUT') {
        if (element.value !== text) {
          element.value = text;
        }
      } else if (element.textContent !== text) {  // an unchanged label keeps its width
        element.textContent = text;
        growToText(element);
      }
      if (DISPLAY_FIELDS[field] === 'Edit4') {
        curveChanged();
      }
    },
    showColour(colour) {
      if (colour === colourShown) {
        return;
      }
      colourShown = colour;
      const red = colour & 0xFF;
      const green = (colour >>> 8) & 0xFF;
      const blue = (colour >>> 16) & 0xFF;
      const circle = controls.get('Shape8');
      circle.firstElementChild.style.background = `rgb(${red}, ${green}, ${blue})`;
      const hex = [red, green, blue].map((v) => v.toString(16).padStart(2, '0')).join('');
      circle.setAttribute('aria-description',
                          message('colour', red, green, blue, `#${hex.toUpperCase()}`));
    },
    // The module keeps the whole picture in its memory; the canvas takes the changed part of
    // it, through one view of that memory.
    showPlotPart(left, top, width, height, memory, address, bytes) {
      plotPixels = memoryImage(plotPixels, memory, address, bytes);
      plotContext = plotContext || controls.get('Image1').getContext('2d');
      plotContext.putImageData(plotPixels, 0, 0, left, top, width, height);
    },
    // The lines' layer is kept in the module's memory as the picture is.
    showKeptCurves(curves, memory, address, bytes) {
      keptCurves = curves;
      keptLines = memoryImage(keptLines, memory, address, bytes);
      drawKeptCurves();
    },
    showFault(fault, computation, temperature) {
      const words = layout.messages[language];
      view.showError(words.faults[fault].replace('%1', words.computations[computation])
                       .replace('%2', String(temperature)));
    },
    showError(text) {
      document.getElementById('errorText').textContent = text;
      document.getElementById('errorBox').hidden = false;
      document.getElementById('errorOk').focus();
    },
  };

  // An ImageData of the plot's size over `bytes` bytes of the module's memory at `address`:
  // `image` while it still shows them, else a new one (the memory is another once it has grown).
  function memoryImage(image, memory, address, bytes) {
    if (image && image.data.buffer === memory && image.data.byteOffset === address) {
      return image;
    }
    return new ImageData(new Uint8ClampedArray(memory, address, bytes),
                         controls.get('Image1').width);
  }

  // A label grows to the right to show its whole text, as the desktop's labels do; it never
  // shrinks below its laid-out width. The text is measured in its font on a canvas, which
  // needs no layout of the page at every step; a canvas for each font, set once, since setting
  // a canvas's font costs more than the measuring.
  const measuring = new Map();  // font → a canvas's context with that font

  function measuringIn(font) {
    let context = measuring.get(font);
    if (!context) {
      context = document.createElement('canvas').getContext('2d');
      context.font = font;
      measuring.set(font, context);
    }
    return context;
  }

  function growToText(element) {
    const control = laidOut.get(element.id);
    const context = measuringIn(canvasFont(control));
    const width = Math.ceil(context.measureText(element.textContent).width);
    element.style.width = px(Math.max(control.box[2], width));
  }

  // ---- Input --------------------------------------------------------------------------------

  function withString(text, use) {
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(text, pointer, size);
      return use(pointer);
    } finally {
      module._free(pointer);
    }
  }

  function click(id) {
    const known = withString(id, (pointer) => module._vc_click(pointer));
    prepareStepsAfterPaint();
    return known;
  }

  function arrowStep(up, pageStep) {
    const moved = module._vc_arrow(up, pageStep);
    showPosition();
    lastWay = up;
    prepareStepsAfterPaint();
    return moved;
  }

  // Once the frame is painted, the module works out the next step each way ahead, the way of
  // the latest step first, each in a task of its own, so that an arrow held or pressed again,
  // or the other arrow, only shows it. A way the module has prepared already from where the
  // page stands costs it nothing, so every cycle asks for both.
  let lastWay = true;  // up (true) or down
  function prepareStepsAfterPaint() {
    requestAnimationFrame(() => setTimeout(() => {
      const first = lastWay;
      module._vc_prepare_step(first);
      setTimeout(() => module._vc_prepare_step(!first), 0);
    }, 0));
  }

  function showPosition() {
    const position = module._vc_position();
    const upDown = controls.get('UpDown1');
    upDown.setAttribute('aria-valuenow', String(position));
    upDown.querySelector('.up').classList.toggle('limit', position >= HIGHEST_TEMPERATURE);
    upDown.querySelector('.down').classList.toggle('limit', position <= LOWEST_TEMPERATURE);
  }

  // Holding an arrow, by mouse, pen or touch, repeats its step as the desktop's does, while the
  // pointer stays on that arrow.
  function bindArrows() {
    const upDown = controls.get('UpDown1');
    let timer = null;
    let held = null;
    let onHeld = false;
    const release = () => {
      clearTimeout(timer);
      timer = null;
      if (held) {
        held.classList.remove('held');
      }
      held = null;
    };
    const repeat = (up, delay) => {
      timer = setTimeout(() => {
        if (onHeld) {
          arrowStep(up, false);
        }
        repeat(up, REPEAT_INTERVAL);
      }, delay);
    };
    upDown.addEventListener('mousedown', (event) => event.preventDefault());  // keeps the focus
    upDown.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) {
        return;
      }
      event.preventDefault();
      held = event.target.closest('.up, .down');
      if (!held) {
        return;
      }
      upDown.setPointerCapture(event.pointerId);
      held.classList.add('held');
      onHeld = true;
      const up = held.classList.contains('up');
      arrowStep(up, false);
      repeat(up, REPEAT_DELAY);
    });
    upDown.addEventListener('pointermove', (event) => {
      if (held) {
        const box = held.getBoundingClientRect();
        onHeld = event.clientX >= box.left && event.clientX < box.right &&
            event.clientY >= box.top && event.clientY < box.bottom;
        held.classList.toggle('held', onHeld);
      }
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      upDown.addEventListener(type, release);
    }
    // One step per notch of the wheel, the turns of a finer wheel or a touchpad added up.
    let turned = 0;  // [px] turned but not yet a whole notch, up positive
    const wheel = (event) => {
      if (event.deltaY === 0) {
        return;
      }
      event.preventDefault();
      const perUnit = [1, WHEEL_LINE, WHEEL_NOTCH][event.deltaMode];
      turned -= event.deltaY * perUnit;
      while (Math.abs(turned) >= WHEEL_NOTCH) {
        arrowStep(turned > 0, false);
        turned -= Math.sign(turned) * WHEEL_NOTCH;
      }
    };
    upDown.addEventListener('wheel', wheel, {passive: false});
    controls.get('Edit1').addEventListener('wheel', wheel, {passive: false});
  }

  const WHEEL_NOTCH = 100;  // [px] a wheel's notch, as browsers report it in pixels
  const WHEEL_LINE = WHEEL_NOTCH / 3;  // [px] a line, where a browser reports lines (3 a notch)

  // ---- Typing a temperature -----------------------------------------------------------------

  let shownTemperature = '';  // the temperature the last cycle applied, as the field shows it

  // Typing into the temperature field, as on the desktop: the first key that types makes the
  // field editable (a character starts a new number, Backspace, Delete and a paste edit the one
  // shown); Enter hands the text to the module, which goes there or says why not; Escape or
  // leaving the field restores the temperature shown.
  function bindTypedTemperature() {
    const field = controls.get('Edit1');
    field.addEventListener('keydown', (event) => {
      if (field.readOnly && startsTyping(event)) {
        if (event.key.length === 1 && field.selectionStart === field.selectionEnd) {
          field.select();
        }
        field.readOnly = false;
      } else if (!field.readOnly && event.key === 'Enter') {
        event.preventDefault();
        const fault = withString(field.value.trim(),
                                 (pointer) => module._vc_type_temperature(pointer));
        showPosition();
        prepareStepsAfterPaint();
        if (fault !== 0) {
          markTemperature(fault);
        }
      } else if (!field.readOnly && event.key === 'Escape') {
        event.preventDefault();
        event.stopPropagation();
        restoreTemperature();
      }
    });
    field.addEventListener('blur', restoreTemperature);
  }

  function startsTyping(event) {
    const shortcut = event.ctrlKey || event.altKey || event.metaKey;
    return (shortcut && event.key.toLowerCase() === 'v' && !event.altKey) ||
           (!shortcut && /^\S$/u.test(event.key)) ||
           event.key === 'Backspace' || event.key === 'Delete';
  }

  // The field outlined, and the reason in its tooltip, its description and an alert under it.
  function markTemperature(fault) {
    const words = layout.messages[language];
    const reason = `${words.temperatureFaults[fault].replace('%1', LOWEST_TEMPERATURE)
                      .replace('%2', HIGHEST_TEMPERATURE)} ${
                      words.temperatureKept.replace('%1', shownTemperature)}`;
    const field = controls.get('Edit1');
    field.classList.add('marked');
    field.title = reason;
    field.setAttribute('aria-description', reason);
    field.setAttribute('aria-invalid', 'true');
    const alert = document.getElementById('temperatureReason');
    alert.textContent = reason;
    let left = 0;
    let top = field.offsetHeight;
    for (let element = field; element !== form; element = element.offsetParent) {
      left += element.offsetLeft + element.offsetParent.clientLeft;
      top += element.offsetTop + element.offsetParent.clientTop;
    }
    Object.assign(alert.style, {left: px(left), top: px(top + 2)});
    alert.hidden = false;
  }

  function restoreTemperature() {
    const field = controls.get('Edit1');
    field.value = shownTemperature;
    field.readOnly = true;
    if (field.classList.contains('marked')) {
      const words = layout.words[language].Edit1;
      field.classList.remove('marked');
      setOrRemove(field, 'title', words.toolTip);
      setOrRemove(field, 'aria-description', words.accessibleDescription);
      field.removeAttribute('aria-invalid');
      document.getElementById('temperatureReason').hidden = true;
    }
  }

  const STEP_KEYS = {
    ArrowUp: [true, false], ArrowDown: [false, false], PageUp: [true, true], PageDown: [false, true],
  };

  // Left and Right, Page Up and Page Down, Home and End move along the plot, as on the
  // desktop's scroll bar.
  function bindPlotPosition() {
    const box = controls.get('ScrollBox1');
    const position = controls.get('PlotPosition');
    const scrollBox = laidOut.get('ScrollBox1');
    const moves = {
      ArrowLeft: () => -scrollBox.step, ArrowRight: () => scrollBox.step,
      PageUp: () => -box.clientWidth, PageDown: () => box.clientWidth,
      Home: () => -box.scrollWidth, End: () => box.scrollWidth,
    };
    position.addEventListener('keydown', (event) => {
      const move = moves[event.key];
      if (move) {
        event.preventDefault();
        box.scrollLeft += move();
      }
    });
    const describe = () => {
      const first = Math.round(box.scrollLeft);
      const last = Math.min(first + box.clientWidth, controls.get('Image1').width) - 1;
      position.setAttribute('aria-valuenow', String(first));
      position.setAttribute('aria-valuemax', String(box.scrollWidth - box.clientWidth));
      position.setAttribute('aria-label', message('along'));
      position.setAttribute('aria-description', message(
          'alongDescription', module._vc_wavelength_at_column(first),
          module._vc_wavelength_at_column(last)));
    };
    box.addEventListener('scroll', describe);
    describe();
  }

  // The temperature field passes its step keys to the arrows, as on the desktop; so do the
  // arrows themselves, which take the focus only from assistive technology (their increase
  // and decrease), never by Tab or a click.
  function bindKeys() {
    const stepByKey = (event) => {
      const step = STEP_KEYS[event.key];
      if (step && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        arrowStep(...step);
      }
    };
    controls.get('Edit1').addEventListener('keydown', stepByKey);
    const arrows = controls.get('UpDown1');
    arrows.tabIndex = -1;
    arrows.addEventListener('keydown', stepByKey);
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !controls.get('Panel6').hidden) {
        closeInfo();
      } else if (event.key === 'F6' && !stage.hidden) {
        event.preventDefault();
        controls.get('PlotPosition').focus();
      }
    });
  }

  function bindButtons() {
    for (const control of layout.controls) {
      const element = controls.get(control.id);
      if (control.kind === 'button') {
        element.addEventListener('click', () => pressButton(control.id));
      } else if (control.kind === 'radio') {
        element.querySelector('input').addEventListener('change', (event) => {
          if (event.target.checked) {
            click(control.id);
          }
        });
      }
    }
    document.getElementById('errorOk').addEventListener('click', () => {
      document.getElementById('errorBox').hidden = true;
    });
    document.getElementById('startAgain').addEventListener('click', () => location.reload());
  }

  function pressButton(id) {
    if (id === 'Button5') {
      openInfo();
    } else if (id === 'Button6') {
      closeInfo();
    } else if (id === 'Button2') {
      end();
    } else {
      click(id);
      showPosition();
    }
  }

  // The control that had the focus before "Info" took it, which "close" gives it back.
  let lastFocusBesideInfo = null;
  let focusBeforeInfo = null;

  function trackFocusBeforeInfo() {
    form.addEventListener('focusin', (event) => {
      if (event.target !== controls.get('Button5')) {
        lastFocusBesideInfo = event.target;
      }
    });
  }

  function openInfo() {
    const panel = controls.get('Panel6');
    if (panel.hidden) {
      focusBeforeInfo = lastFocusBesideInfo;
    }
    panel.hidden = false;
    const sheet = controls.get('Image4');
    if (!sheet.src) {
      loadScript(`pictures_later_${language}.js`).then(() => {
        sheet.src = globalThis.VARELDO_LATER_PICTURES.info_sheet;
      });
    }
    controls.get('Button6').focus();
  }

  // The focus goes back where it was before "Info", or to "Sun" where that control can no
  // longer take it from the keyboard.
  function closeInfo() {
    controls.get('Panel6').hidden = true;
    const target = focusBeforeInfo && focusBeforeInfo.getClientRects().length > 0 &&
        focusBeforeInfo.tabIndex >= 0 ? focusBeforeInfo : controls.get('Button1');
    target.focus();
  }

  // "END": the page cannot close its tab; it ends the program in the page instead.
  function end() {
    stage.hidden = true;
    document.getElementById('ended').hidden = false;
    document.getElementById('startAgain').focus();
  }

  // ---- Taking the curve away ------------------------------------------------------------------

  const KEPT_LABEL_SIZE = 12;  // [px] the kept curves' labels, half as large again when projected
  const PROJECTED_SCALE = 1.5;
  const keptLabelFont = () => `bold ${KEPT_LABEL_SIZE * (projecting ? PROJECTED_SCALE : 1)}px 'Liberation Sans'`;
  const KEPT_LABEL_GAP = 4;  // [px] between a curve's maximum and its label
  const READOUT_GAP = 12;  // [px] between the pointer and the readout box
  let keptCurves = [];

  function colourText(colour) {
    return `#${colour.toString(16).padStart(6, '0')}`;
  }

  // The kept curves' layer over the plot: their lines as the module draws them, the desktop's
  // pixels, each labelled with its temperature beside its maximum and inside the picture.
  function drawKeptCurves() {
    if (!keptLines) {
      return;
    }
    const layer = controls.get('KeptCurves');
    const context = layer.getContext('2d');
    context.putImageData(keptLines, 0, 0);
    context.save();
    context.font = keptLabelFont();
    const labels = placeKeptLabels(context, keptCurves, layer.width, layer.height);
    labels.forEach((label, i) => {
      context.fillStyle = colourText(keptCurves[i].colour);
      context.fillText(label.text, label.left, label.top + label.ascent);
    });
    context.restore();
  }

  // Each label right of and above its curve's maximum, inside the picture, and moved off the
  // labels before it by the module (calc::StackLabels), as the desktop places them.
  function placeKeptLabels(context, curves, width, height) {
    const labels = curves.map((curve) => {
      const text = message('keptLabel', curve.temperature);
      const metrics = context.measureText(text);
      const ascent = metrics.fontBoundingBoxAscent;
      const descent = metrics.fontBoundingBoxDescent;
      const [x, y] = curve.anchor;
      const baseline = clamp(y - KEPT_LABEL_GAP, ascent, height - descent);
      return {text, ascent, left: Math.round(clamp(x + KEPT_LABEL_GAP, 0, width - metrics.width)),
              top: Math.round(baseline - ascent), width: Math.ceil(metrics.width),
              height: Math.ceil(ascent + descent)};
    });
    if (labels.length > 1) {
      const boxes = module._malloc(16 * labels.length);
      try {
        const words = module.HEAP32.subarray(boxes >> 2, (boxes >> 2) + 4 * labels.length);
        labels.forEach((label, i) => words.set([label.left, label.top, label.width, label.height],
                                               4 * i));
        module._vc_stack_labels(boxes, labels.length, height);
        const stacked = module.HEAP32.subarray(boxes >> 2, (boxes >> 2) + 4 * labels.length);
        labels.forEach((label, i) => { label.top = stacked[4 * i + 1]; });
      } finally {
        module._free(boxes);
      }
    }
    return labels;
  }

  function clamp(value, low, high) {
    return Math.min(Math.max(value, low), Math.max(low, high));
  }

  // The plot as seen, kept curves included, as a PNG.
  function pictureBlob() {
    const plot = controls.get('Image1');
    const canvas = document.createElement('canvas');
    canvas.width = plot.width;
    canvas.height = plot.height;
    const context = canvas.getContext('2d');
    context.drawImage(plot, 0, 0);
    context.drawImage(controls.get('KeptCurves'), 0, 0);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  }

  const AXES_HEADER = 24;  // [px] the band above the plot the temperature is written in
  const AXES_MARGIN = 10;  // [px] right of and below the plot

  // The plot as seen with the axes the window shows left of it (the axis caption, the values
  // and their ticks), the wavelength scale in it and the temperature above it, as the desktop's
  // "Save picture" writes it in its second form.
  function pictureWithAxesBlob() {
    const plot = controls.get('Image1');
    const scrollBox = laidOut.get('ScrollBox1');
    const left = scrollBox.box[0] + scrollBox.frame;
    const top = AXES_HEADER + scrollBox.box[1] + scrollBox.frame;
    const canvas = document.createElement('canvas');
    canvas.width = left + plot.width + AXES_MARGIN;
    canvas.height = top + plot.height + AXES_MARGIN;
    const context = canvas.getContext('2d');
    context.fillStyle = laidOut.get('Panel1').background;
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (const control of layout.controls.filter((c) => c.parent === 'Panel1' && c.box[0] < left)) {
      drawOnAxes(context, control, AXES_HEADER);
    }
    context.drawImage(plot, left, top);
    context.drawImage(controls.get('KeptCurves'), left, top);
    const values = laidOut.get('Label1');
    context.font = canvasFont(values);
    context.fillStyle = values.colour;
    context.textBaseline = 'middle';
    context.fillText(`${module._vc_position()} K`, left, AXES_HEADER / 2);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  }

  // One control of the axes' strip drawn as the page shows it, `down` pixels lower.
  function drawOnAxes(context, control, down) {
    const [x, y, width, height] = control.box;
    const element = controls.get(control.id);
    context.save();
    if (control.kind === 'rectangle') {
      context.fillStyle = control.background;
      context.fillRect(x, y + down, width, height);
      context.strokeStyle = control.pen;
      context.strokeRect(x + 0.5, y + down + 0.5, width - 1, height - 1);
    } else if (control.kind === 'label') {
      context.font = canvasFont(control);
      context.fillStyle = control.colour;
      context.textBaseline = 'middle';
      context.fillText(element.textContent, x, y + down + height / 2);
    } else if (control.kind === 'image' && element.complete) {
      context.drawImage(element, x, y + down, width, height);
    }
    context.restore();
  }

  function canvasFont(control) {
    return `${control.font.bold ? 'bold' : 'normal'} ${px(control.font.pixelSize)} '${control.font.family}'`;
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function fileName(extension) {
    return `vareldo-curve-${module._vc_position()}K.${extension}`;
  }

  const tools = {
    keep: () => module._vc_keep(),
    clearKept: () => module._vc_clear_kept(),
    copyPicture: () => pictureBlob()
      .then((blob) => navigator.clipboard.write([new ClipboardItem({'image/png': blob})]))
      .catch((error) => view.showError(String(error))),
    savePicture: () => pictureBlob().then((blob) => download(blob, fileName('png'))),
    savePictureWithAxes: () => pictureWithAxesBlob().then((blob) => download(blob, fileName('png'))),
    saveValues: () => saveValues(false),
    saveRegionalValues: () => saveValues(true),
    openLesson: () => document.getElementById('lessonFile').click(),
    saveLesson: () => download(new Blob([lessonText()], {type: 'application/json'}),
                               fileName(LESSONS.suffix)),
    copyLink: () => copyLink(),
    projector: () => setProjector(!projecting),
    recordTrial: () => recordTrial(),
    explore: () => explore(),
    play: () => playSound(0),
    band: () => showBand(!bandShown()),
    logarithmic: () => setLogarithmic(!logarithmic),
  };
  // [tool, key, Shift]: a letter with Ctrl (or ⌘), or a function key alone; a tool without a key
  // has no shortcut.
  const MENU = [
    ['keep', 'k', false], ['clearKept', 'k', true], ['copyPicture', 'c', false],
    ['savePicture', 's', false], ['savePictureWithAxes', null, false], ['saveValues', 's', true],
    ['saveRegionalValues', null, false],
    ['openLesson', 'o', false], ['saveLesson', 'l', false], ['copyLink', null, false],
    ['recordTrial', null, false], ['projector', null, false],
    ['explore', 'F7', false], ['play', 'F8', false], ['band', 'b', false],
    ['logarithmic', 'g', false],
  ];
  const SHORTCUTS = MENU.filter(([, key]) => key !== null);
  const CHECKABLE = new Set(['band', 'logarithmic']);
  const FUNCTION_KEY = /^F[0-9]+$/;

  // The values as CSV, plain or for the spreadsheets of the user's region.
  function saveValues(regional) {
    const csv = module.UTF8ToString(module._vc_values_csv(regional));
    download(new Blob([csv], {type: 'text/csv'}), fileName('csv'));
  }

  // ---- Trials -------------------------------------------------------------------------------

  const trialTemperatures = [];  // [K] of the rows, in the order they were recorded

  // The table of trials in a panel of its own over the window, as the desktop's trials window:
  // each row the numbers at one temperature and the two constants.
  function buildTrials() {
    const panel = document.createElement('div');
    panel.id = 'Trials';
    panel.setAttribute('role', 'dialog');
    panel.setAttribute('aria-label', message('trials'));
    panel.hidden = true;
    const title = document.createElement('h2');
    title.textContent = message('trials');
    const table = document.createElement('table');
    const head = table.createTHead().insertRow();
    for (const column of layout.messages[language].trialColumns) {
      const cell = document.createElement('th');
      cell.textContent = column;
      head.append(cell);
    }
    table.createTBody();
    const buttons = document.createElement('div');
    const button = (key, act) => {
      const element = document.createElement('button');
      element.type = 'button';
      element.id = `trials-${key}`;
      element.textContent = message(key).replace('&', '');
      element.addEventListener('click', act);
      buttons.append(element);
    };
    button('clearTrials', () => {
      trialTemperatures.length = 0;
      table.tBodies[0].replaceChildren();
    });
    button('saveTable', () => saveTrials(false));
    button('saveRegionalTable', () => saveTrials(true));
    button('close', () => { panel.hidden = true; });
    panel.append(title, table, buttons);
    document.body.append(panel);
  }

  function recordTrial() {
    const cells = module.UTF8ToString(module._vc_trial()).split('\t');
    trialTemperatures.push(Number(cells[0]));
    const row = document.getElementById('Trials').querySelector('tbody').insertRow();
    for (const text of cells) {
      row.insertCell().textContent = text;
    }
    document.getElementById('Trials').hidden = false;
  }

  function saveTrials(regional) {
    const temperatures = module._malloc(4 * Math.max(trialTemperatures.length, 1));
    try {
      module.HEAP32.set(trialTemperatures, temperatures >> 2);
      const csv = module.UTF8ToString(
          module._vc_trials_csv(temperatures, trialTemperatures.length, regional));
      download(new Blob([csv], {type: 'text/csv'}), 'vareldo-curve-trials.csv');
    } finally {
      module._free(temperatures);
    }
  }

  // ---- Exploring and measuring the curve -----------------------------------------------------

  const SHORTEST_NM = 10;  // [nm] the cursor's and the band markers' range
  const LONGEST_NM = 5000;
  const MARKER_GRIP = 9;  // [px] a marker's width, its line in the middle
  const KEPT_IN_VIEW = 60;  // [px] the cursor keeps from the plot area's edges
  const BOX_MARGIN = 4;  // [px] between the band box and the plot area's edges
  const STEPS = {plain: 1, shift: 10, ctrl: 100};  // [nm] a Left or Right with its modifier
  let markers = null;  // {cursor, start, end}: the marker elements, made with the first use
  let explored = false;  // the cursor has been shown once
  let cursorWas = SHORTEST_NM;  // [nm] where the cursor was before its last move
  let focusBeforeCursor = null;  // where Escape gives the focus back
  let logarithmic = false;

  // A marker: a vertical line over the plot at a wavelength, a slider for assistive technology,
  // reached by F7 and by Tab from another marker, never by Tab from the window's controls.
  function makeMarker(id, kind, nameKey, wavelength) {
    const marker = document.createElement('div');
    marker.id = id;
    marker.className = `marker ${kind}`;
    marker.tabIndex = -1;
    marker.setAttribute('role', 'slider');
    marker.setAttribute('aria-label', message(nameKey));
    marker.setAttribute('aria-valuemin', String(SHORTEST_NM));
    marker.setAttribute('aria-valuemax', String(LONGEST_NM));
    marker.hidden = true;
    controls.get('ScrollBox1').append(marker);
    setMarker(marker, wavelength);
    marker.addEventListener('keydown', (event) => markerKey(marker, event));
    return marker;
  }

  function markerValue(marker) {
    return Number(marker.getAttribute('aria-valuenow'));
  }

  function setMarker(marker, wavelength) {
    const value = clamp(wavelength, SHORTEST_NM, LONGEST_NM);
    marker.setAttribute('aria-valuenow', String(value));
    marker.style.left = px(module._vc_column_at_wavelength(value) - (MARKER_GRIP >> 1));
    return value;
  }

  function ensureMarkers() {
    if (markers) {
      return markers;
    }
    markers = {cursor: makeMarker('CurveCursor', 'cursor', 'cursorName', SHORTEST_NM),
               start: makeMarker('BandStart', 'band', 'bandStartName', 380),
               end: makeMarker('BandEnd', 'band', 'bandEndName', 750)};
    const box = document.createElement('div');
    box.id = 'BandBox';
    box.setAttribute('role', 'status');
    box.setAttribute('aria-label', message('bandBoxName'));
    box.hidden = true;
    controls.get('ScrollBox1').append(box);
    controls.get('ScrollBox1').addEventListener('scroll', placeBandBox);
    for (const marker of [markers.start, markers.end]) {
      bindDragging(marker);
    }
    // The cursor goes when the focus leaves it for another part of the page; another window
    // taking the focus for a while gives it back.
    markers.cursor.addEventListener('focusout', () => setTimeout(() => {
      if (document.hasFocus() && !Object.values(markers).includes(document.activeElement)) {
        markers.cursor.hidden = true;
        document.getElementById('Readout').hidden = true;
      }
    }, 0));
    return markers;
  }

  // The keys of a focused marker, as on the desktop: Left and Right by 1 nm (10 with Shift, 100
  // with Ctrl), Home and End, Page Up and Page Down to the next landmark, Tab round the shown
  // markers, Escape back to where the focus was.
  function markerKey(marker, event) {
    const step = event.ctrlKey ? STEPS.ctrl : event.shiftKey ? STEPS.shift : STEPS.plain;
    const at = markerValue(marker);
    const moves = {
      ArrowLeft: () => at - step, ArrowRight: () => at + step,
      Home: () => SHORTEST_NM, End: () => LONGEST_NM,
      PageUp: () => module._vc_next_landmark(at, false, ...bandEnds()) || at,
      PageDown: () => module._vc_next_landmark(at, true, ...bandEnds()) || at,
    };
    if (moves[event.key]) {
      event.preventDefault();
      event.stopPropagation();
      moveMarker(marker, moves[event.key]());
    } else if (event.key === 'Tab') {
      event.preventDefault();
      const ring = [markers.cursor, markers.start, markers.end].filter((m) => !m.hidden);
      const next = ring[(ring.indexOf(marker) + (event.shiftKey ? ring.length - 1 : 1)) % ring.length];
      next.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      leaveCursor();
    }
  }

  function moveMarker(marker, wavelength) {
    if (marker === markers.cursor) {
      const from = markerValue(marker);
      tellCursor(from, setMarker(marker, wavelength), true);
    } else {
      moveBandMarker(marker, wavelength);
    }
  }

  // A band marker dragged follows the pointer's column.
  function bindDragging(marker) {
    const follow = (event) => {
      const plot = controls.get('Image1');
      const box = plot.getBoundingClientRect();
      const column = clamp(Math.floor((event.clientX - box.left) * plot.width / box.width), 0,
                           plot.width - 1);
      moveBandMarker(marker, module._vc_wavelength_at_column(column));
    };
    marker.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      marker.focus();
      marker.setPointerCapture(event.pointerId);
      follow(event);
    });
    marker.addEventListener('pointermove', (event) => {
      if (marker.hasPointerCapture(event.pointerId)) {
        follow(event);
      }
    });
  }

  // The markers keep their order, a nanometre apart at least.
  function moveBandMarker(marker, wavelength) {
    const other = marker === markers.start ? markers.end : markers.start;
    const limit = markerValue(other) + (marker === markers.start ? -1 : 1);
    setMarker(marker, marker === markers.start ? Math.min(wavelength, limit)
                                               : Math.max(wavelength, limit));
    showBandValues();
  }

  function explore() {
    const {cursor} = ensureMarkers();
    if (!Object.values(markers).includes(document.activeElement)) {
      focusBeforeCursor = document.activeElement;
    }
    if (!explored) {
      explored = true;
      setMarker(cursor, module._vc_peak_wavelength());
    }
    cursor.hidden = false;
    cursor.focus();
    const at = markerValue(cursor);
    tellCursor(at - 1, at, true);  // the landmarks where it stands are told too
  }

  function leaveCursor() {
    markers.cursor.hidden = true;
    document.getElementById('Readout').hidden = true;
    (focusBeforeCursor && focusBeforeCursor.isConnected ? focusBeforeCursor
                                                        : controls.get('Button1')).focus();
  }

  // [from, to] of the band while its markers show, else [0, 0].
  function bandEnds() {
    return bandShown() ? [markerValue(markers.start), markerValue(markers.end)] : [0, 0];
  }

  // The cursor's position for assistive technology, with the landmarks the move from `from`
  // reached; the readout beside it, the plot scrolled to keep it in view, and its tone.
  function tellCursor(from, to, sound) {
    const {cursor} = markers;
    cursorWas = to;
    const text = module.UTF8ToString(module._vc_cursor(from, to, ...bandEnds()));
    if (!text || cursor.hidden) {
      return;
    }
    const [wavelength, exitance, percent, reached] = text.split('\t');
    const words = layout.messages[language];
    const position = message('position', wavelength, exitance, percent);
    cursor.setAttribute('aria-valuetext', reached === '' ? position : message(
        'here', position, reached.split(',').map((n) => words.landmarks[Number(n)])
                                  .join(words.landmarksJoin)));
    const area = controls.get('ScrollBox1');
    const column = module._vc_column_at_wavelength(to);
    if (column < area.scrollLeft + KEPT_IN_VIEW) {
      area.scrollLeft = column - KEPT_IN_VIEW;
    } else if (column > area.scrollLeft + area.clientWidth - KEPT_IN_VIEW) {
      area.scrollLeft = column - area.clientWidth + KEPT_IN_VIEW;
    }
    const box = document.getElementById('Readout');
    box.hidden = false;
    box.textContent = message('readout', wavelength, exitance, percent);
    placeReadout(box, column - area.scrollLeft, Math.round(area.clientHeight / 3), null);
    if (sound) {
      playSound(to);
    }
  }

  function bandShown() {
    return markers !== null && !markers.start.hidden;
  }

  function showBand(on) {
    ensureMarkers();
    markers.start.hidden = !on;
    markers.end.hidden = !on;
    document.getElementById('BandBox').hidden = !on;
    checkMenuItem('band', on);
    if (on) {
      showBandValues();
    } else if ([markers.start, markers.end].includes(document.activeElement)) {
      leaveCursor();
    }
  }

  // The band's power and share in its box at the plot area's top right; each marker tells its
  // own position and the band.
  function showBandValues() {
    if (!bandShown()) {
      return;
    }
    const [from, to] = bandEnds();
    const values = module.UTF8ToString(module._vc_band(from, to));
    if (!values) {
      return;
    }
    const text = message('bandBox', from, to, ...values.split('\t'));
    document.getElementById('BandBox').textContent = text;
    placeBandBox();
    for (const marker of [markers.start, markers.end]) {
      const [wavelength, exitance, percent] = module.UTF8ToString(
          module._vc_cursor(markerValue(marker), markerValue(marker), 0, 0)).split('\t');
      marker.setAttribute('aria-valuetext',
                          `${message('position', wavelength, exitance, percent)}\n${text}`);
    }
  }

  function placeBandBox() {
    const box = document.getElementById('BandBox');
    const area = controls.get('ScrollBox1');
    Object.assign(box.style, {
      left: px(area.scrollLeft + area.clientWidth - box.offsetWidth - BOX_MARGIN),
      top: px(BOX_MARGIN),
    });
  }

  // After every cycle: the band's values and the cursor's position for the new curve.
  function curveChanged() {
    if (!markers) {
      return;
    }
    showBandValues();
    if (!markers.cursor.hidden) {
      tellCursor(cursorWas, cursorWas, false);
    }
  }

  function setLogarithmic(on) {
    logarithmic = on;
    module._vc_set_logarithmic(on);
    prepareStepsAfterPaint();
    checkMenuItem('logarithmic', on);
  }

  function checkMenuItem(tool, on) {
    document.querySelector(`#PlotMenu [data-tool=${tool}]`).setAttribute('aria-checked',
                                                                         String(on));
  }

  // ---- Sound --------------------------------------------------------------------------------

  let audio = null;  // the Web Audio context, made with the first sound
  let playing = null;  // the sound playing, cut short by the next
  let silent = false;  // no sound can be played here, which the page has said once

  // The sweep (`wavelength` 0) or the cursor's tone at `wavelength`, from the module's samples.
  function playSound(wavelength) {
    if (silent) {
      return;
    }
    try {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      audio = audio || new Context();
      const address = module._vc_sound(wavelength) >> 1;
      const samples = module.HEAP16.subarray(address, address + module._vc_sound_length());
      const buffer = audio.createBuffer(1, samples.length, module._vc_sound_rate());
      const channel = buffer.getChannelData(0);
      samples.forEach((sample, i) => { channel[i] = sample / 32768; });
      if (playing) {
        playing.stop();
      }
      playing = audio.createBufferSource();
      playing.buffer = buffer;
      playing.connect(audio.destination);
      playing.start();
      audio.resume().catch(stayingSilent);
    } catch (error) {
      stayingSilent();
    }
  }

  function stayingSilent() {
    silent = true;
    showNotice(message('noSound'));
  }

  // ---- The projector view -------------------------------------------------------------------

  let projecting = false;

  // The whole window on the whole screen, as the desktop's projector view: the window already
  // scales to fill what it is given; the pictures are smoothed, and the readout and the kept
  // curves' labels half as large again. Leaving full screen (Escape) leaves it too.
  function setProjector(on) {
    projecting = on;
    document.body.classList.toggle('projector', on);
    drawKeptCurves();
    const fullScreen = document.fullscreenElement !== null;
    if (on && !fullScreen && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    } else if (!on && fullScreen) {
      document.exitFullscreen().catch(() => {});
    }
  }

  function bindProjector() {
    document.addEventListener('fullscreenchange', () => {
      if (document.fullscreenElement === null && projecting) {
        setProjector(false);
      }
    });
  }

  // ---- Lessons ------------------------------------------------------------------------------

  let lessonTitle = '';  // the title of the lesson last opened, kept when it is saved again
  let lessonLanguage = '';  // the language a lesson or the address chose; empty: the browser's

  function lessonText() {
    return withString(lessonTitle, (title) => withString(lessonLanguage, (chosen) =>
      module.UTF8ToString(module._vc_lesson_text(
          Math.round(controls.get('ScrollBox1').scrollLeft), title, chosen))));
  }

  // The address that opens the page in this view: temperature, scaling, kept curves, the plot's
  // position and a chosen language.
  function linkToView() {
    // Digits, commas and language names only: written as they are, commas unescaped.
    const parameters = [
      `temperature=${module._vc_position()}`,
      `scaling=${document.getElementById('RadioButton3Input').checked ? 'auto' : 'fixed'}`,
    ];
    const kept = module.UTF8ToString(module._vc_kept_temperatures());
    if (kept) {
      parameters.push(`kept=${kept}`);
    }
    parameters.push(`scroll=${Math.round(controls.get('ScrollBox1').scrollLeft)}`);
    if (lessonLanguage) {
      parameters.push(`lang=${lessonLanguage}`);
    }
    return `${location.href.split(/[?#]/)[0]}?${parameters.join('&')}`;
  }

  function copyLink() {
    const link = linkToView();
    const copying = navigator.clipboard ? navigator.clipboard.writeText(link)
                                        : Promise.reject(new Error('no clipboard'));
    copying.then(() => showNotice(message('linkCopied', link)),
                 () => showNotice(message('linkShown', link)));
  }

  // A lesson file chosen by the user: its first bytes, one more than a lesson may have, are read
  // as they are and handed to the module, which puts a lesson into effect or says why not.
  function bindLessonFile() {
    const input = document.createElement('input');
    input.type = 'file';
    input.id = 'lessonFile';
    input.accept = `.${LESSONS.suffix}`;
    input.hidden = true;
    document.body.append(input);
    input.addEventListener('change', () => {
      const file = input.files[0];
      input.value = '';
      if (file) {
        file.slice(0, LESSONS.maxBytes + 1).arrayBuffer()
          .then((bytes) => openLesson(new Uint8Array(bytes), file.name))
          .catch((error) => view.showError(String(error)));
      }
    });
  }

  // Opens a lesson from its bytes; `name` names the file in a message.
  function openLesson(bytes, name) {
    const pointer = module._malloc(bytes.length + 1);
    let fields;
    try {
      module.HEAPU8.set(bytes, pointer);
      fields = withString(Object.keys(layout.words).join(','), (languages) =>
        module.UTF8ToString(module._vc_open_lesson(pointer, bytes.length, languages)).split('\t'));
    } finally {
      module._free(pointer);
    }
    const [fault, ...values] = fields;
    if (fault !== '0') {
      const words = layout.messages[language];
      const reason = values.reduce((text, value, i) => text.replace(`%${i + 1}`, value),
                                   words.lessonFaults[Number(fault)]);
      view.showError(words.lessonNotOpened.replace('%1', name).replace('%2', reason));
      return;
    }
    const [scroll, chosen, title] = values;
    showLesson(Number(scroll), title, chosen);
  }

  // What the page presents of a lesson the module has put into effect: the plot's position, the
  // title in the page's title, and a language of its own, for which the page opens anew.
  function showLesson(scroll, title, chosen) {
    showPosition();
    prepareStepsAfterPaint();
    syncScalingSwitch();
    controls.get('ScrollBox1').scrollLeft = scroll;
    lessonTitle = title;
    document.title = title ? `${BASE_TITLE} – ${title}` : BASE_TITLE;
    if (chosen && chosen !== language) {
      lessonLanguage = chosen;
      location.assign(linkToView());
    }
  }

  // The scaling switch as the module's state has it after a lesson.
  function syncScalingSwitch() {
    const automatic = module._vc_automatic_scaling();
    document.getElementById('RadioButton3Input').checked = automatic;
    document.getElementById('RadioButton4Input').checked = !automatic;
  }

  // A link's kept curves and plot position, once the module has opened the page in the link's
  // temperature and scaling.
  function applyLinkLesson(state) {
    if (state.kept.length > 0) {
      const text = JSON.stringify({
        format: 'vareldo-curve-lesson', version: 1, temperature: state.temperature,
        scaling: state.automaticScaling ? 'auto' : 'fixed', kept: state.kept, scroll: state.scroll,
      });
      openLesson(new TextEncoder().encode(text), '');
    }
    controls.get('ScrollBox1').scrollLeft = state.scroll;
    lessonLanguage = state.language || '';
  }

  function shortcutText(key, shift) {
    if (key === null || FUNCTION_KEY.test(key)) {
      return key || '';
    }
    return `Ctrl+${shift ? 'Shift+' : ''}${key.toUpperCase()}`;
  }

  // The plot's menu: the tools with their shortcuts, opened by the right button or a long
  // touch over the plot; the menu's words without their accelerator marks.
  function buildMenu() {
    const menu = document.createElement('div');
    menu.id = 'PlotMenu';
    menu.setAttribute('role', 'menu');
    menu.hidden = true;
    for (const [tool, key, shift] of MENU) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', CHECKABLE.has(tool) ? 'menuitemcheckbox' : 'menuitem');
      if (CHECKABLE.has(tool)) {
        item.setAttribute('aria-checked', 'false');
      }
      item.dataset.tool = tool;
      const words = document.createElement('span');
      words.textContent = message(tool).replace('&', '');
      const shortcut = document.createElement('span');
      shortcut.className = 'shortcut';
      shortcut.textContent = shortcutText(key, shift);
      item.append(words, shortcut);
      item.addEventListener('click', () => {
        closeMenu();
        tools[tool]();
      });
      menu.append(item);
    }
    document.body.append(menu);
    const plot = controls.get('Image1');
    plot.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      Object.assign(menu.style, {left: px(event.clientX), top: px(event.clientY)});
      menu.hidden = false;
      menu.querySelector('button').focus();
    });
    document.addEventListener('pointerdown', (event) => {
      if (!menu.contains(event.target)) {
        closeMenu();
      }
    });
    menu.addEventListener('keydown', (event) => {
      const items = [...menu.querySelectorAll('button')];
      const at = items.indexOf(document.activeElement);
      if (event.key === 'Escape') {
        closeMenu();
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
        items[(at + step) % items.length].focus();
      }
    });
  }

  function closeMenu() {
    document.getElementById('PlotMenu').hidden = true;
  }

  function bindShortcuts() {
    document.addEventListener('keydown', (event) => {
      const functionKey = FUNCTION_KEY.test(event.key);
      if (functionKey === (event.ctrlKey || event.metaKey) || event.altKey || stage.hidden) {
        return;
      }
      const key = functionKey ? event.key : event.key.toLowerCase();
      const found = SHORTCUTS.find(([, k, shift]) => k === key && shift === event.shiftKey);
      const selecting = key === 'c' && String(getSelection()) !== '';
      if (found && !selecting) {
        event.preventDefault();
        tools[found[0]]();
      }
    });
  }

  // The readout box beside the pointer while it is over the plot.
  function bindReadout() {
    const plot = controls.get('Image1');
    const area = controls.get('ScrollBox1');
    const box = document.createElement('div');
    box.id = 'Readout';
    box.setAttribute('role', 'status');
    box.setAttribute('aria-label', message('readoutName'));
    box.hidden = true;
    // The plot's tooltip, shown by the page itself so that it and the readout leave each other
    // free; assistive technology keeps it as the plot's description.
    const tip = document.createElement('div');
    tip.id = 'PlotTip';
    tip.textContent = plot.title;
    tip.hidden = true;
    plot.removeAttribute('title');
    area.append(box, tip);
    let resting = 0;  // the timer that shows the tooltip once the pointer rests
    let pointer = [0, 0];  // in the area's visible part
    const hide = () => {
      clearTimeout(resting);
      box.hidden = true;
      tip.hidden = true;
    };
    const showReadout = (column) => {
      const text = module.UTF8ToString(module._vc_readout(column));
      box.hidden = !text;
      if (text) {
        box.textContent = message('readout', ...text.split('\t'));
        placeReadout(box, ...pointer, tip.hidden ? null : boxOf(tip));
      }
    };
    plot.addEventListener('pointermove', (event) => {
      pointer = [event.offsetX - area.scrollLeft, event.offsetY];
      showReadout(Math.floor(event.offsetX));
      if (tip.hidden) {
        clearTimeout(resting);
        resting = setTimeout(() => {
          placeTip(tip, ...pointer);
          showReadout(Math.floor(pointer[0] + area.scrollLeft));
        }, TIP_DELAY);
      }
    });
    plot.addEventListener('pointerleave', hide);
    plot.addEventListener('contextmenu', hide);
  }

  const TIP_DELAY = 700;  // [ms] the pointer rests before the plot's tooltip shows

  // A box's place in the scroll area's visible part: left, top, right, bottom.
  function boxOf(element) {
    const area = controls.get('ScrollBox1');
    const left = element.offsetLeft - area.scrollLeft;
    return [left, element.offsetTop, left + element.offsetWidth, element.offsetTop + element.offsetHeight];
  }

  // Below and right of the pointer, as tooltips go, above it where below leaves the area.
  function placeTip(tip, x, y) {
    const area = controls.get('ScrollBox1');
    tip.hidden = false;
    let top = y + TIP_OFFSET[1];
    if (top + tip.offsetHeight > area.clientHeight) {
      top = y - TIP_OFFSET[1] - tip.offsetHeight;
    }
    Object.assign(tip.style, {
      left: px(area.scrollLeft + clamp(x + TIP_OFFSET[0], 0, area.clientWidth - tip.offsetWidth)),
      top: px(clamp(top, 0, area.clientHeight - tip.offsetHeight)),
    });
  }

  const TIP_OFFSET = [2, 16];  // [px] from the pointer

  // Right of and above the pointer, turned to its other side near the area's edges, and off
  // `avoid` (the tooltip's box, or null): beside the pointer where one of its four sides leaves
  // room, else beside `avoid`.
  function placeReadout(box, x, y, avoid) {
    const area = controls.get('ScrollBox1');
    const width = box.offsetWidth;
    const height = box.offsetHeight;
    const right = x + READOUT_GAP;
    const left = x - READOUT_GAP - width;
    const above = y - READOUT_GAP - height;
    const below = y + READOUT_GAP;
    const xs = right + width > area.clientWidth ? [left, right] : [right, left];
    const ys = above < 0 ? [below, above] : [above, below];
    const places = ys.flatMap((top) => xs.map((l) => [l, top]));
    if (avoid) {
      xs.forEach((l) => places.push([l, avoid[3] + READOUT_MARGIN],
                                    [l, avoid[1] - READOUT_MARGIN - height]));
      ys.forEach((top) => places.push([avoid[2] + READOUT_MARGIN, top],
                                      [avoid[0] - READOUT_MARGIN - width, top]));
    }
    const inside = ([l, top]) => [clamp(l, 0, area.clientWidth - width),
                                  clamp(top, 0, area.clientHeight - height)];
    const meets = ([l, top]) => avoid && l < avoid[2] && avoid[0] < l + width &&
                                top < avoid[3] && avoid[1] < top + height;
    const [l, top] = places.map(inside).find((place) => !meets(place)) || inside(places[0]);
    Object.assign(box.style, {left: px(area.scrollLeft + l), top: px(top)});
  }

  const READOUT_MARGIN = 3;  // [px] between the readout and the tooltip

  // ---- Start --------------------------------------------------------------------------------

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`cannot load ${source}`));
      document.head.append(script);
    });
  }

  // The bytes of a picture's packed form, given in base64.
  function packedBytes(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) {
      bytes[i] = binary.charCodeAt(i);
    }
    return bytes;
  }

  // The decimal separator of the user's regional format.
  function decimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }

  function startModule(background, state) {
    const pointer = module._malloc(background.length);
    module.HEAPU8.set(background, pointer);
    try {
      withString(decimalSeparator(), (separator) => module._vc_start(
          state.temperature, state.automaticScaling, pointer, background.length, separator));
    } finally {
      module._free(pointer);
    }
    showPosition();
    prepareStepsAfterPaint();
  }

  const BASE_TITLE = document.title;
  const state = requestedState();
  const language = state.language || chooseLanguage(navigator.languages || [navigator.language]) || 'en';
  buildWindow();
  applyWords(language);
  applyPageWords();
  if (state.refused.length > 0) {
    showNotice(message('ignored', state.refused.map((refused) => message(...refused)).join('; ')));
  }
  document.getElementById('RadioButton3Input').checked = state.automaticScaling;
  document.getElementById('RadioButton4Input').checked = !state.automaticScaling;
  fitToViewport();
  addEventListener('resize', fitToViewport);

  loadScript(`pictures_${language}.js`)
    .then(() => {
      controls.get('Image2').src = globalThis.VARELDO_PICTURES.axis_caption;
      return loadingModule;
    })
    .then((loaded) => {
      const background = packedBytes(globalThis.VARELDO_PICTURES.plot_background);
      module = loaded;
      module.page = view;
      bindButtons();
      trackFocusBeforeInfo();
      bindArrows();
      bindKeys();
      bindTypedTemperature();
      bindPlotPosition();
      buildMenu();
      bindShortcuts();
      bindReadout();
      bindLessonFile();
      bindProjector();
      buildTrials();
      startModule(background, state);
      applyLinkLesson(state);
      // Labels measured before the fonts arrived are measured again in them, on new canvases.
      document.fonts.ready.then(() => {
        measuring.clear();
        DISPLAY_FIELDS.map((id) => controls.get(id))
          .filter((element) => element.classList.contains('label')).forEach(growToText);
      });
      controls.get('Button1').focus({focusVisible: false});
      document.documentElement.dataset.ready = 'true';
      requestAnimationFrame(() => performance.mark('vareldo-first-state'));
    })
    .catch((error) => view.showError(String(error)));

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  }
})();
