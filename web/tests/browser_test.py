#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's page in headless Chromium, against the desktop program.

    browser_test.py --site build-web/site --desktop build/app/vareldo-curve --layout web/window_layout.json

The site is served from a local HTTP server for the run (and opened from disk once). The
desktop program's headless export of each state is the reference for the page's texts,
colour and plot pixels; the window's layout, written from the desktop window, for its boxes.
Run it with Debian's Python, which has Debian's Selenium.
"""

import argparse
import base64
import json
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
from headless_chromium import serve, set_viewport, start_browser  # noqa: E402

ARGUMENTS = None
DISPLAY_FIELDS = ("Edit1", "Edit2", "Edit3", "Label1", "Label2", "Edit4")
SHARE_UNIT = " %"


def desktop_export(temperature, scaling, folder, *options):
    """The desktop program's picture (PNG bytes) and displayed values of a state, with the
    further `options` of its command line."""
    picture = Path(folder) / f"plot_{temperature}_{scaling}{''.join(options)}.png"
    result = subprocess.run(
        [ARGUMENTS.desktop, "--temperature", str(temperature), "--scaling", scaling,
         "--export-png", str(picture), *options],
        check=True, capture_output=True, text=True, env={"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})
    values = dict(line.split("=", 1) for line in result.stdout.splitlines())
    return picture.read_bytes(), values


def displayed(values):
    """The six display texts of a state, from the desktop's exported values."""
    return [values["temperature_K"], values["peak_wavelength_nm"], values["total_power_MW_per_m2"],
            values["top_axis_value"], values["middle_axis_value"],
            values["visible_share_percent"] + SHARE_UNIT]


def absolute_boxes(layout):
    """Every control's box in the window's coordinates, from the boxes relative to parents."""
    boxes = {}
    for control in layout["controls"]:
        x, y, width, height = control["box"]
        if control["parent"]:
            parent_x, parent_y, _, _ = boxes[control["parent"]]
            x, y = x + parent_x, y + parent_y
        boxes[control["id"]] = (x, y, width, height)
    return boxes


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Path(ARGUMENTS.site).resolve()
        cls.server = serve(cls.site)
        cls.address = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.layout = json.loads(Path(ARGUMENTS.layout).read_text(encoding="utf-8"))
        cls.driver = start_browser()
        # The viewport of the laid-out window exactly, so that the page's scale is 1.
        set_viewport(cls.driver, *cls.layout["size"])
        cls.exports = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.exports.cleanup()

    def open(self, query="", address=None):
        self.driver.get((address or self.address) + query)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"
                                       " || !document.getElementById('errorBox').hidden"))
        self.assertTrue(self.driver.find_element(By.ID, "errorBox").get_attribute("hidden"),
                        self.driver.find_element(By.ID, "errorText").text)

    def texts(self):
        return self.driver.execute_script(
            "return arguments[0].map((id) => { const e = document.getElementById(id);"
            " return e.tagName === 'INPUT' ? e.value : e.textContent; });", list(DISPLAY_FIELDS))

    def colour(self):
        return self.driver.execute_script(
            "const c = getComputedStyle(document.getElementById('Shape8').firstElementChild)"
            ".backgroundColor.match(/\\d+/g).map(Number);"
            " return '#' + c.map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');")

    def plot_differences(self, png):
        """How many pixels of the page's plot differ from the PNG's (-1: sizes differ)."""
        return self.driver.execute_async_script("""
            const [address, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const plot = document.getElementById('Image1');
              if (image.naturalWidth !== plot.width || image.naturalHeight !== plot.height) {
                done(-1);
                return;
              }
              const canvas = document.createElement('canvas');
              canvas.width = plot.width;
              canvas.height = plot.height;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              const expected = context.getImageData(0, 0, plot.width, plot.height).data;
              const actual = plot.getContext('2d').getImageData(0, 0, plot.width, plot.height).data;
              let differences = 0;
              for (let i = 0; i < expected.length; i += 4) {
                if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] ||
                    expected[i + 2] !== actual[i + 2]) {
                  ++differences;
                }
              }
              done(differences);
            };
            image.onerror = () => done(-2);
            image.src = address;""", "data:image/png;base64," + base64.b64encode(png).decode())

    def test_every_control_has_the_desktop_windows_box(self):
        self.open()
        boxes = self.driver.execute_script("""
            const origin = document.getElementById('Form1').getBoundingClientRect();
            const controls = [...document.querySelectorAll('#Form1 .control')];
            const hidden = controls.filter((element) => element.hidden);
            hidden.forEach((element) => { element.hidden = false; });
            const boxes = {};
            for (const element of controls) {
              const r = element.getBoundingClientRect();
              boxes[element.id] = [r.left - origin.left, r.top - origin.top, r.width, r.height];
            }
            hidden.forEach((element) => { element.hidden = true; });
            return boxes;""")
        expected = absolute_boxes(self.layout)
        self.assertEqual(sorted(boxes), sorted(expected))
        for name, box in expected.items():
            with self.subTest(control=name):
                actual = [round(value, 2) for value in boxes[name]]
                if name in ("Label1", "Label2"):  # grown to the right to fit their text
                    self.assertEqual(actual[:2] + actual[3:], list(box[:2] + box[3:]))
                    self.assertGreaterEqual(actual[2], box[2])
                else:
                    self.assertEqual(actual, list(box))

    def test_states_show_the_desktops_texts_colour_and_plot(self):
        states = [(5800, "auto"), (5800, "fixed"), (3040, "auto"), (13000, "fixed"),
                  (2500, "auto"), (1000, "auto"), (1000, "fixed"), (30000, "auto"),
                  (30000, "fixed")]
        for temperature, scaling in states:
            with self.subTest(temperature=temperature, scaling=scaling):
                png, values = desktop_export(temperature, scaling, self.exports.name)
                self.open(f"?temperature={temperature}&scaling={scaling}")
                self.assertEqual(self.texts(), displayed(values))
                self.assertEqual(self.colour(), values["colour"])
                self.assertEqual(self.plot_differences(png), 0)

    def test_controls_run_the_desktops_handlers(self):
        self.open()
        click = lambda name: self.driver.find_element(By.ID, name).click()
        click("Button4")  # Regulus
        self.assertEqual(self.texts()[0], "13000")
        click("RadioButton5")  # 1000 K steps
        arrows = self.driver.find_element(By.ID, "UpDown1")
        webdriver.ActionChains(self.driver).move_to_element_with_offset(
            arrows, 0, -arrows.size["height"] // 4).click().perform()
        self.assertEqual(self.texts()[0], "14000")
        self.assertEqual(arrows.get_attribute("aria-valuenow"), "14000")
        click("RadioButton4Input")  # scaling off
        png, values = desktop_export(14000, "fixed", self.exports.name)
        self.assertEqual(self.texts()[3], values["top_axis_value"])
        self.assertEqual(self.plot_differences(png), 0)

    def focused(self):
        return self.driver.execute_script(
            "const e = document.activeElement; return e.id.replace(/Input$/, '');")

    def press(self, *keys):
        webdriver.ActionChains(self.driver).send_keys(*keys).perform()

    def test_keyboard_alone_works_the_window(self):
        self.open()
        self.assertEqual(self.focused(), "Button1")
        # Tab follows the desktop's order, visiting only the checked radio button of a group
        # and no hidden control ("close" on the information panel).
        order = [name for name in self.layout["tabOrder"]
                 if name not in ("RadioButton1", "RadioButton5", "RadioButton4", "Button6")]
        start = order.index("Button1")
        for expected in order[start + 1:]:
            self.press(Keys.TAB)
            self.assertEqual(self.focused(), expected)
        # The page's first stop, after the browser's own controls, as the desktop's circle goes on.
        self.driver.execute_script("document.getElementById(arguments[0]).focus();", order[0])
        for expected in order[1:start + 1]:
            self.press(Keys.TAB)
            self.assertEqual(self.focused(), expected)
        # Space presses the focused button; in the temperature field the arrows step.
        self.press(Keys.TAB, Keys.TAB)  # from Sun past Proxima Centauri to Regulus
        self.assertEqual(self.focused(), "Button4")
        self.press(Keys.SPACE)
        self.assertEqual(self.texts()[0], "13000")
        self.driver.find_element(By.ID, "Edit1").click()
        for key, expected in ((Keys.ARROW_UP, "13100"), (Keys.PAGE_DOWN, "12100"),
                              (Keys.ARROW_DOWN, "12000")):
            self.press(key)
            self.assertEqual(self.texts()[0], expected)
        # F6 takes the keyboard to the plot's position.
        scroll = "return document.getElementById('ScrollBox1').scrollLeft"
        self.press(Keys.F6)
        self.assertEqual(self.focused(), "PlotPosition")
        self.press(Keys.END)
        box = self.driver.find_element(By.ID, "ScrollBox1")
        self.assertEqual(self.driver.execute_script(scroll),
                         self.driver.execute_script("const b = arguments[0];"
                                                    " return b.scrollWidth - b.clientWidth;", box))
        self.press(Keys.HOME, Keys.ARROW_RIGHT)
        step = next(c["step"] for c in self.layout["controls"] if c["id"] == "ScrollBox1")
        self.assertEqual(self.driver.execute_script(scroll), step)
        # The position says which wavelengths it shows: 0.45 pixels per nanometre.
        shown = self.driver.execute_script("return arguments[0].clientWidth;", box)
        expected = f"from {round(step / 0.45)} nm to {round((step + shown - 1) / 0.45)} nm"
        WebDriverWait(self.driver, 10).until(lambda d: expected in (
            self.accessible("#PlotPosition")["description"] or ""))
        position = self.accessible("#PlotPosition")
        self.assertEqual((position["role"], position["name"], position["value"]),
                         ("scrollbar", self.layout["messages"]["en"]["along"], step))

    def test_a_typed_temperature_applies_on_enter_or_says_why_not(self):
        self.open()
        field = self.driver.find_element(By.ID, "Edit1")
        title = field.get_attribute("title")
        reason = self.driver.find_element(By.ID, "temperatureReason")
        messages = self.layout["messages"]["en"]
        for typed, end, shown, marked in (
                ("8765", Keys.ENTER, "8765", None),
                ("999", Keys.ENTER, "999", messages["temperatureFaults"][3].replace("%1", "1000")),
                ("12a", Keys.ENTER, "12a", "digits only"),
                ("4321", Keys.ESCAPE, "8765", None)):
            field.click()
            before = self.texts()
            self.press(typed)
            self.assertEqual(self.texts(), [typed] + before[1:])  # nothing else changes yet
            self.press(end)
            self.assertEqual(self.texts()[0], shown)
            if marked:
                self.assertIn("marked", field.get_attribute("class"))
                self.assertIn(marked, field.get_attribute("title"))
                self.assertIn("stays at 8765 K", reason.text)
                self.assertEqual(self.accessible("#Edit1")["description"], reason.text)
                self.press(Keys.ESCAPE)
            self.assertEqual(field.get_attribute("title"), title)
            self.assertTrue(reason.get_attribute("hidden"))
            self.assertEqual(self.driver.execute_script("return arguments[0].readOnly", field), True)
        self.assertEqual(self.texts(), displayed(desktop_export(8765, "auto", self.exports.name)[1]))

    def test_a_held_arrow_repeats_by_touch_and_stops_when_let_go(self):
        self.open()
        x, y = self.driver.execute_script(
            "const r = document.querySelector('#UpDown1 .up').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2];")
        touch = lambda kind, points: self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        delay, interval = self.layout["arrowRepeat"]
        touch("touchStart", [{"x": x, "y": y}])
        self.assertEqual(self.texts()[0], "5900", "the touch steps at once")
        time.sleep((delay + 5 * interval) / 1000)
        touch("touchMove", [{"x": x + 200, "y": y}])
        held = int(self.texts()[0])
        self.assertGreaterEqual(held, 6000, "held, it repeats after the delay")
        time.sleep(3 * interval / 1000)
        self.assertEqual(int(self.texts()[0]), held, "off the arrow, it waits")
        touch("touchMove", [{"x": x, "y": y}])
        time.sleep(5 * interval / 1000)
        touch("touchEnd", [])
        held_again = int(self.texts()[0])
        self.assertGreater(held_again, held, "back on the arrow, it repeats again")
        time.sleep(3 * interval / 1000)
        self.assertEqual(int(self.texts()[0]), held_again, "let go, it stops")

    def test_the_wheel_steps_once_a_notch(self):
        self.open()
        x, y = self.driver.execute_script(
            "const r = document.getElementById('Edit1').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2];")
        turn = lambda delta: self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseWheel", "x": x, "y": y, "deltaX": 0, "deltaY": delta})
        for delta, expected in ((-100, "5900"), (-50, "5900"), (-50, "6000"), (300, "5700")):
            turn(delta)
            self.assertEqual(self.texts()[0], expected, f"after turning {delta}")

    def test_the_window_scales_to_the_viewport_keeping_its_proportions(self):
        window_width, window_height = self.layout["size"]
        for width, height in ((524, 713), (2098, 1426), (1200, 500)):
            with self.subTest(viewport=(width, height)):
                set_viewport(self.driver, width, height)
                self.open()
                box = self.driver.execute_script(
                    "const r = document.getElementById('Form1').getBoundingClientRect();"
                    " return [r.left, r.top, r.width, r.height];")
                scale = min(width / window_width, height / window_height)
                self.assertEqual([round(v, 1) for v in box], [
                    0, 0, round(window_width * scale, 1), round(window_height * scale, 1)])
        set_viewport(self.driver, window_width, window_height)

    def test_each_language_shows_its_words(self):
        for language, words in sorted(self.layout["words"].items()):
            with self.subTest(language=language):
                self.open(f"?lang={language}")
                self.assertEqual(self.driver.find_element(By.ID, "Button1").text,
                                 words["Button1"]["text"])
                self.assertEqual(self.driver.find_element(By.ID, "Button1").get_attribute("title"),
                                 words["Button1"]["toolTip"])

    def test_a_lesson_link_opens_its_state_and_bad_values_are_noticed(self):
        self.open("?temperature=13000&scaling=fixed&lang=de")
        self.assertEqual(self.texts()[0], "13000")
        self.assertTrue(self.driver.find_element(By.ID, "notice").get_attribute("hidden"))
        self.open("?temperature=99999&scaling=%3Cb%3Ebold%3C/b%3E")
        self.assertEqual(self.texts()[0], "5800")
        notice = self.driver.find_element(By.ID, "notice")
        self.assertFalse(notice.get_attribute("hidden"))
        self.assertNotIn("<b>", notice.get_attribute("innerHTML"))

    def menu_item(self, tool):
        """Opens the plot's menu and returns its item for `tool`."""
        webdriver.ActionChains(self.driver).context_click(
            self.driver.find_element(By.ID, "Image1")).perform()
        return self.driver.find_element(By.CSS_SELECTOR, f"[data-tool={tool}]")

    def kept_colours(self):
        return self.driver.execute_script("""
            const layer = document.getElementById('KeptCurves');
            const pixels = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height).data;
            const colours = new Set();
            for (let i = 0; i < pixels.length; i += 4) {
              if (pixels[i + 3] === 255) {
                colours.add((pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]).toString(16));
              }
            }
            return [...colours].sort();""")

    def test_lessons_open_from_links_and_files_and_save_the_same_file(self):
        scroll = "return Math.round(document.getElementById('ScrollBox1').scrollLeft)"
        link = "?temperature=13000&scaling=fixed&kept=3040,5800&scroll=400"
        self.open(link)
        _, values = desktop_export(13000, "fixed", self.exports.name)
        self.assertEqual(self.texts(), displayed(values))
        self.assertIn("ff00ff", self.kept_colours())
        self.assertEqual(self.driver.execute_script(scroll), 400)
        self.assertTrue(self.driver.find_element(By.ID, "notice").get_attribute("hidden"))
        # The link to this view is the link it was opened with.
        self.menu_item("copyLink").click()
        notice = self.driver.find_element(By.ID, "notice")
        WebDriverWait(self.driver, 10).until(lambda d: not notice.get_attribute("hidden"))
        self.assertTrue(notice.text.endswith(link), notice.text)
        # Saved, the lesson is the canonical file; opened in a fresh page, the same state.
        saved = self.downloaded("vareldo-curve-13000K.vcurve", self.menu_item("saveLesson").click)
        self.assertEqual(saved.decode(), (
            '{\n  "format": "vareldo-curve-lesson",\n  "version": 1,\n  "temperature": 13000,\n'
            '  "scaling": "fixed",\n  "kept": [3040, 5800],\n  "scroll": 400\n}\n'))
        lesson = Path(self.exports.name) / "stars.vcurve"
        lesson.write_bytes(saved.replace(b'"version": 1,', b'"version": 1,\n  "title": "Stars",'))
        self.open()
        self.driver.find_element(By.ID, "lessonFile").send_keys(str(lesson))
        WebDriverWait(self.driver, 10).until(lambda d: self.texts()[0] == "13000")
        self.assertEqual(self.texts(), displayed(values))
        self.assertEqual(self.driver.execute_script(scroll), 400)
        self.assertEqual(self.driver.title, "Vareldo Curve – Stars")
        self.assertIn("ff00ff", self.kept_colours())
        # A damaged lesson says why in the error box and changes nothing.
        damaged = Path(self.exports.name) / "damaged.vcurve"
        damaged.write_bytes(saved[:60])
        self.driver.find_element(By.ID, "lessonFile").send_keys(str(damaged))
        box = self.driver.find_element(By.ID, "errorBox")
        WebDriverWait(self.driver, 10).until(lambda d: not box.get_attribute("hidden"))
        self.assertIn("“damaged.vcurve” was not opened", box.text)
        self.assertIn("line 4", box.text)
        self.assertEqual(self.texts(), displayed(values))
        # Bad kept curves and positions in a link are noticed, and left out.
        self.open("?kept=3040,3040&scroll=99999")
        notice = self.driver.find_element(By.ID, "notice")
        self.assertIn("kept (", notice.text)
        self.assertIn("scroll (", notice.text)
        self.assertEqual(self.kept_colours(), [])

    def test_end_shows_the_end_screen_and_starts_again(self):
        self.open()
        self.driver.find_element(By.ID, "Button2").click()
        self.assertFalse(self.driver.find_element(By.ID, "ended").get_attribute("hidden"))
        self.driver.find_element(By.ID, "startAgain").click()
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def accessible(self, selector):
        """The accessibility node of the element `selector` finds: role, name, description
        and properties, as Chromium gives them to assistive technology."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        node = self.driver.execute_cdp_cmd(
            "DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.driver.execute_cdp_cmd(
            "Accessibility.getPartialAXTree", {"nodeId": node["nodeId"], "fetchRelatives": False})
        found = tree["nodes"][0]
        value = lambda key: found.get(key, {}).get("value")
        properties = {p["name"]: p["value"].get("value") for p in found.get("properties", [])}
        return {"role": value("role"), "name": value("name"), "description": value("description"),
                "value": value("value"), **properties}

    def test_assistive_technology_finds_roles_names_and_values(self):
        self.open("?lang=de")
        words = self.layout["words"]["de"]
        arrows = self.accessible("#UpDown1")
        self.assertEqual((arrows["role"], arrows["name"], arrows["valuemin"], arrows["valuemax"]),
                         ("spinbutton", words["UpDown1"]["accessibleName"], 1000, 30000))
        self.assertEqual(self.driver.find_element(By.ID, "UpDown1").get_attribute("aria-valuenow"),
                         "5800")
        # A field is named by its caption.
        self.assertEqual(self.accessible("#Edit1")["name"], words["Label6"]["text"])
        self.assertEqual(self.accessible("#Edit1")["role"], "textbox")
        sun = self.accessible("#Button1")
        self.assertEqual((sun["role"], sun["name"]), ("button", words["Button1"]["accessibleName"]))
        colour = self.accessible("#Shape8")
        self.assertEqual((colour["role"], colour["name"], colour["description"]),
                         ("image", words["Shape8"]["accessibleName"],
                          "Rot 255, Grün 243, Blau 234 (#FFF3EA)"))
        # Assistive technology's increase: the arrows focused, Up steps as the arrows do.
        self.driver.execute_script("document.getElementById('UpDown1').focus();")
        self.press(Keys.ARROW_UP)
        self.assertEqual(self.texts()[0], "5900")

    def test_cursor_tells_positions_and_landmarks_as_the_desktop(self):
        self.open()
        before = self.focused()
        self.press(Keys.F7)
        self.assertEqual(self.focused(), "CurveCursor")
        cursor = self.accessible("#CurveCursor")
        self.assertEqual((cursor["role"], cursor["name"], cursor["valuemin"], cursor["valuemax"]),
                         ("slider", "Cursor on the curve", 10, 5000))
        value_text = lambda: self.driver.find_element(By.ID, "CurveCursor").get_attribute(
            "aria-valuetext")
        self.assertEqual(value_text(), "500 nm, 8.43 × 10⁴ W per square metre per nanometre, "
                                       "100 % of the maximum; here: the maximum")
        self.press(Keys.LEFT)
        self.assertEqual(
            self.driver.find_element(By.ID, "CurveCursor").get_attribute("aria-valuenow"), "499")
        webdriver.ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(
            *[Keys.LEFT] * 12).key_up(Keys.SHIFT).perform()
        self.assertTrue(value_text().startswith("379 nm, "))
        self.assertTrue(value_text().endswith("; here: the start of the visible band"))
        readout = self.driver.find_element(By.ID, "Readout")
        self.assertTrue(readout.is_displayed())
        self.assertEqual(readout.text.splitlines()[0], "379 nm")
        self.press(Keys.END)
        box = self.driver.find_element(By.ID, "ScrollBox1")
        self.assertEqual(self.driver.execute_script(
            "const b = arguments[0]; return b.scrollWidth - b.clientWidth - b.scrollLeft;", box), 0)
        self.press(Keys.HOME, Keys.PAGE_DOWN, Keys.PAGE_DOWN)
        self.assertTrue(value_text().startswith("500 nm, "))
        self.press(Keys.ESCAPE)
        self.assertEqual(self.focused(), before)
        self.assertFalse(self.driver.find_element(By.ID, "CurveCursor").is_displayed())

    def test_band_markers_give_the_visible_share_and_follow_the_pointer(self):
        self.open()
        self.shortcut("b")
        band = self.driver.find_element(By.ID, "BandBox")
        for preset in ("Button1", "Button3", "Button4", "Button7"):
            with self.subTest(preset=preset):
                self.driver.find_element(By.ID, preset).click()
                lines = band.text.splitlines()
                self.assertEqual(lines[0], "Band from 380 to 750 nm")
                self.assertEqual(lines[2], self.texts()[5] + " of the total power")
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(band.text.splitlines()[1], "2.819 × 10⁷ W/m²")
        end = self.driver.find_element(By.ID, "BandEnd")
        webdriver.ActionChains(self.driver).click_and_hold(end).move_by_offset(225, 0).release()\
            .perform()
        dragged = int(end.get_attribute("aria-valuenow"))
        self.assertLessEqual(abs(dragged - (750 + 225 / 0.45)), 3)  # 0.45 pixel per nanometre
        self.assertTrue(band.text.startswith(f"Band from 380 to {dragged} nm\n"))
        self.press(Keys.HOME)
        self.assertEqual(end.get_attribute("aria-valuenow"), "381")
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "BandStart")
        self.shortcut("b")
        self.assertFalse(band.is_displayed())

    def test_logarithmic_view_is_the_desktops(self):
        for temperature, scaling in ((5800, "auto"), (1000, "fixed"), (30000, "auto")):
            with self.subTest(temperature=temperature, scaling=scaling):
                png, values = desktop_export(temperature, scaling, self.exports.name,
                                             "--log-scale")
                self.open(f"?temperature={temperature}&scaling={scaling}")
                self.shortcut("g")
                self.assertEqual(self.texts(), displayed(values))
                self.assertEqual(self.plot_differences(png), 0)
        self.shortcut("g")
        png, values = desktop_export(30000, "auto", self.exports.name)
        self.assertEqual(self.texts(), displayed(values))
        self.assertEqual(self.plot_differences(png), 0)

    def test_the_curve_plays_through_web_audio_or_says_once_that_it_cannot(self):
        self.open()
        notice_shown = lambda: not self.driver.execute_script(
            "return document.getElementById('notice').hidden;")
        self.menu_item("play").click()
        self.assertFalse(notice_shown())
        self.assertTrue(self.driver.find_element(By.ID, "errorBox").get_attribute("hidden"))
        # A browser without Web Audio: the first sound says so, and the rest stays silent.
        self.open()
        self.driver.execute_script("globalThis.AudioContext = undefined;"
                                   " globalThis.webkitAudioContext = undefined;")
        self.press(Keys.F8)
        notice = self.driver.find_element(By.ID, "notice")
        self.assertEqual(notice.text, self.layout["messages"]["en"]["noSound"])
        self.driver.execute_script("document.getElementById('notice').hidden = true;")
        self.press(Keys.F7, Keys.RIGHT, Keys.F8)
        self.assertFalse(notice_shown())
        self.assertEqual(
            self.driver.find_element(By.ID, "CurveCursor").get_attribute("aria-valuenow"), "501")

    def test_works_offline_once_installed(self):
        server = serve(self.site)
        address = f"http://127.0.0.1:{server.server_address[1]}/"
        self.open("?temperature=3040", address=address)
        self.driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        server.shutdown()
        server.server_close()
        self.open("?temperature=13000", address=address)
        self.assertEqual(self.texts()[0], "13000")

    def downloaded(self, name, trigger):
        """The bytes of the file `name` that `trigger` makes the page download."""
        folder = Path(self.exports.name) / "downloads"
        folder.mkdir(exist_ok=True)
        target = folder / name
        target.unlink(missing_ok=True)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(folder)})
        trigger()
        WebDriverWait(self.driver, 30).until(lambda d: target.exists())
        return target.read_bytes()

    def shortcut(self, key, shift=False):
        chain = webdriver.ActionChains(self.driver).key_down(Keys.CONTROL)
        if shift:
            chain = chain.key_down(Keys.SHIFT)
        chain = chain.send_keys(key)
        if shift:
            chain = chain.key_up(Keys.SHIFT)
        chain.key_up(Keys.CONTROL).perform()

    def test_take_away_tools_give_the_desktops_picture_and_values(self):
        self.open("?temperature=13000")
        png, _ = desktop_export(13000, "auto", self.exports.name)
        csv = subprocess.run([ARGUMENTS.desktop, "--temperature", "13000", "--export-csv", "-"],
                             check=True, capture_output=True).stdout
        picture = self.downloaded("vareldo-curve-13000K.png", lambda: self.shortcut("s"))
        self.assertEqual(self.plot_differences(picture), 0)
        self.shortcut("k")
        self.driver.find_element(By.ID, "Button1").click()  # 5800 K
        self.shortcut("k")
        values = self.downloaded("vareldo-curve-5800K.csv", lambda: self.shortcut("s", True))
        lines = values.decode().splitlines()
        self.assertEqual(lines[0], "wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K,"
                         "spectral_exitance_W_per_m2_per_nm_at_13000_K,"
                         "spectral_exitance_W_per_m2_per_nm_at_5800_K")
        self.assertEqual([line.split(",")[0] + "," + line.split(",")[2] for line in lines[1:]],
                         csv.decode().splitlines()[1:])
        # The menu's spreadsheet form: in a region with a decimal point, the plain form.
        plot = self.driver.find_element(By.ID, "Image1")
        webdriver.ActionChains(self.driver).context_click(plot).perform()
        item = self.driver.find_element(By.CSS_SELECTOR, "[data-tool=saveRegionalValues]")
        self.assertEqual(self.downloaded("vareldo-curve-5800K.csv", item.click), values)
        # The kept curves show over the plot in their colours, never in the plot picture.
        kept = self.kept_colours()
        self.assertIn("ff00ff", kept)
        self.assertIn("ffaa77", kept)
        png, _ = desktop_export(5800, "auto", self.exports.name)
        self.assertEqual(self.plot_differences(png), 0)

    def test_the_picture_with_the_axes_holds_the_plot_beside_them(self):
        self.open("?temperature=3040")
        png = self.downloaded("vareldo-curve-3040K.png",
                              self.menu_item("savePictureWithAxes").click)
        address = "data:image/png;base64," + base64.b64encode(png).decode()
        # The plot at 72, 34 exactly as the page shows it; the axes' strip left of it has the
        # white of the axis values, the band above it the temperature.
        found = self.driver.execute_async_script("""
            const [address, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = image.width;
              canvas.height = image.height;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              const plot = document.getElementById('Image1');
              const shown = plot.getContext('2d').getImageData(0, 0, plot.width, plot.height).data;
              const saved = context.getImageData(72, 34, plot.width, plot.height).data;
              let differing = 0;
              for (let i = 0; i < shown.length; i += 1) {
                differing += shown[i] !== saved[i] ? 1 : 0;
              }
              const white = (x, y, w, h) => {
                const d = context.getImageData(x, y, w, h).data;
                for (let i = 0; i < d.length; i += 4) {
                  if (d[i] > 200 && d[i + 1] > 200 && d[i + 2] > 200) return true;
                }
                return false;
              };
              done([image.width, image.height, differing, white(0, 24, 70, 40), white(72, 0, 80, 24)]);
            };
            image.src = address;""", address)
        self.assertEqual(found, [2332, 528, 0, True, True])

    def test_readout_follows_the_pointer(self):
        self.open()
        box = self.driver.find_element(By.ID, "ScrollBox1")
        frame = next(c["frame"] for c in self.layout["controls"] if c["id"] == "ScrollBox1")
        column = 225  # 500 nm at 0.45 pixels per nanometre
        webdriver.ActionChains(self.driver).move_to_element_with_offset(
            box, frame + column - box.size["width"] // 2, 0).perform()
        readout = self.driver.find_element(By.ID, "Readout")
        self.assertTrue(readout.is_displayed())
        lines = readout.text.splitlines()
        self.assertEqual(lines[0], "500 nm")
        self.assertEqual(lines[2], "100 % of the maximum")

    def test_readout_and_tooltip_never_cover_each_other(self):
        self.open()
        box = self.driver.find_element(By.ID, "ScrollBox1")
        readout = self.driver.find_element(By.ID, "Readout")
        tip = self.driver.find_element(By.ID, "PlotTip")
        rect = "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];"
        # Centre-relative offsets in the scroll box: the middle and its four corners.
        width, height = box.size["width"], box.size["height"] - 30
        for x, y in ((0, 0), (-width // 2 + 30, -height // 2 + 8), (width // 2 - 30, -height // 2 + 8),
                     (-width // 2 + 30, height // 2 - 20), (width // 2 - 30, height // 2 - 20)):
            with self.subTest(x=x, y=y):
                webdriver.ActionChains(self.driver).move_to_element_with_offset(box, x, y).perform()
                WebDriverWait(self.driver, 5).until(lambda d: tip.is_displayed())
                self.assertTrue(readout.is_displayed())
                a = self.driver.execute_script(rect, readout)
                b = self.driver.execute_script(rect, tip)
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3],
                                 f"readout {a} and tooltip {b}")
                webdriver.ActionChains(self.driver).move_to_element(
                    self.driver.find_element(By.ID, "Button1")).perform()
        self.assertFalse(self.driver.execute_script(
            "return document.getElementById('Image1').hasAttribute('title');"))

    def test_projector_view_smooths_and_enlarges_and_leaves_as_it_was(self):
        self.open()
        style = ("const s = getComputedStyle(document.getElementById(arguments[0]));"
                 " return [s.imageRendering, s.fontSize];")
        before = (self.driver.execute_script(style, "Image1"),
                  self.driver.execute_script(style, "Readout"))
        self.menu_item("projector").click()
        self.assertTrue(self.driver.execute_script(
            "return document.body.classList.contains('projector');"))
        self.assertEqual(self.driver.execute_script(style, "Image1")[0], "auto")
        self.assertEqual(self.driver.execute_script(style, "Readout")[1], "20px")
        self.menu_item("projector").click()
        self.assertEqual((self.driver.execute_script(style, "Image1"),
                          self.driver.execute_script(style, "Readout")), before)
        self.assertEqual(before[0][0], "pixelated")

    def test_trials_table_records_saves_and_clears(self):
        self.open()
        self.menu_item("recordTrial").click()
        self.driver.find_element(By.ID, "Button3").click()  # 3040 K
        self.menu_item("recordTrial").click()
        rows = self.driver.execute_script(
            "return [...document.querySelectorAll('#Trials tbody tr')]"
            ".map((row) => [...row.cells].map((cell) => cell.textContent));")
        self.assertEqual(rows[1], ["3040", "953", "4.84", "11.4", "0.0028978", "5.6700 × 10⁻⁸"])
        saved = self.downloaded("vareldo-curve-trials.csv",
                                self.driver.find_element(By.ID, "trials-saveTable").click)
        self.assertEqual(saved.decode(), (
            "temperature_K,peak_wavelength_nm,total_power_MW_per_m2,visible_share_percent,"
            "wien_product_m_K,power_over_temperature4_W_per_m2_K4\n"
            "5800,500,64.16,43.9,2.897800000e-03,5.670000000e-08\n"
            "3040,953,4.84,11.4,2.897800000e-03,5.670000000e-08\n"))
        self.driver.find_element(By.ID, "trials-clearTrials").click()
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#Trials tbody tr').length;"), 0)
        self.driver.find_element(By.ID, "trials-close").click()
        self.assertTrue(self.driver.find_element(By.ID, "Trials").get_attribute("hidden"))

    def test_information_page_opens_and_gives_the_focus_back(self):
        self.open()
        self.driver.find_element(By.ID, "Edit1").click()
        self.driver.find_element(By.ID, "Button5").click()
        self.assertTrue(self.driver.find_element(By.ID, "Panel6").is_displayed())
        self.assertEqual(self.focused(), "Button6")
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "return document.getElementById('Image4').naturalWidth") == 788)
        self.press(Keys.ESCAPE)
        self.assertFalse(self.driver.find_element(By.ID, "Panel6").is_displayed())
        self.assertEqual(self.focused(), "Edit1")

    def test_installs_as_an_app(self):
        self.open()
        self.driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))
        # The page keeps to its Content Security Policy (no inline script, nothing from another
        # origin): the browser reported no violation.
        policy = self.driver.find_element(
            By.CSS_SELECTOR, "meta[http-equiv='Content-Security-Policy']").get_attribute("content")
        self.assertNotIn("unsafe-inline", policy)
        self.assertIn("default-src 'none'", policy)
        violations = [entry["message"] for entry in self.driver.get_log("browser")
                      if "Content Security Policy" in entry["message"]]
        self.assertEqual(violations, [])
        self.assertEqual(self.driver.execute_script("return document.cookie"), "")
        self.assertEqual(self.driver.execute_script(
            "return localStorage.length + sessionStorage.length"), 0)

    def test_copy_picture_puts_the_plot_on_the_clipboard(self):
        self.open("?temperature=3040")
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.address.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.shortcut("c")
        copied = self.driver.execute_async_script("""
            const done = arguments[0];
            const read = () => navigator.clipboard.read().then(async (items) => {
              const blob = await items[0].getType('image/png');
              const reader = new FileReader();
              reader.onload = () => done(reader.result);
              reader.readAsDataURL(blob);
            }).catch(() => setTimeout(read, 50));
            read();""")
        png, _ = desktop_export(3040, "auto", self.exports.name)
        self.assertEqual(self.plot_differences(png), 0)
        self.assertEqual(self.plot_differences(base64.b64decode(copied.split(",", 1)[1])), 0)

    def test_opened_from_disk(self):
        self.open("?temperature=2500", address=(self.site / "index.html").as_uri())
        self.assertEqual(self.texts()[0], "2500")


def main():
    global ARGUMENTS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--layout", required=True)
    ARGUMENTS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
