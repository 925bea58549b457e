// The main window of the desktop tool as a page: the same generator state, handlers and
// enabled states of Generate (Enter), Check (Enter2) and Copy (Button1), over the package's
// ES module. Controls carry the desktop window's control names as their ids. The HTML starts
// every control that needs the rules disabled; they come alive once the module has loaded, and
// a browser that cannot run it is told so on the page.
import { load } from './diradez.mjs';
import { startCodes } from './codes.js';
import { startLayouts } from './layouts.js';

const applicationTitle = document.querySelector('meta[name="application-name"]').content;
// Batch size by the row of the quantity list, after its placeholder row: "1" makes a single number.
const batchSizes = [0, 5, 10, 20];
const batchHint = '請看另一邊';
// The conversion message quotes the rest of the text between its first and last apostrophe.
const quoted = /^'(.*)'([^']*)$/s;

const byId = (id) => document.getElementById(id);
const CityCB = byId('CityCB');
const No = byId('No');
const Enter = byId('Enter');
const About = byId('About');
const Boy = byId('Boy');
const Girl = byId('Girl');
const CB2 = byId('CB2');
const Enter2 = byId('Enter2');
const Button1 = byId('Button1');
const Much = byId('Much');
const Memo1 = byId('Memo1');
const messageDialog = byId('Message');
const AboutBox = byId('AboutBox');

/** @type {{region: string | null, sex: 1 | 2, batchSize: number}} */
const state = { region: null, sex: 1, batchSize: 0 };

// The desktop's message dialogs: the plain kind captioned with the application title, the
// error kind captioned "Error" with the stop icon; the error display (showError) has the
// application title and the stop icon. English texts are marked so in the Chinese page.
// A message that arrives while one is open (a refused Copy answers late) waits its turn.
let messagesShown = Promise.resolve();
function showMessage(caption, text, withStopIcon, english) {
    messagesShown = messagesShown.then(
        () =>
            new Promise((closed) => {
                byId('message-caption').textContent = caption;
                showText(byId('message-text'), text);
                if (english) byId('message-text').lang = 'en';
                else byId('message-text').removeAttribute('lang');
                byId('message-icon').hidden = !withStopIcon;
                messageDialog.addEventListener('close', closed, { once: true });
                showModal(messageDialog);
            }),
    );
}

// A quoted text is isolated, so that a direction mark inside it (U+202E) cannot turn the
// sentence around it; the words stay exactly the same.
function showText(element, text) {
    const parts = quoted.exec(text);
    if (!parts) {
        element.textContent = text;
        return;
    }
    const isolated = document.createElement('bdi');
    isolated.textContent = parts[1];
    element.replaceChildren("'", isolated, `'${parts[2]}`);
}

// As the desktop's error display: a full stop is added to a message that ends in a
// character above '.', so "... is not a valid integer value" reads as a sentence.
function showError(message) {
    const last = message.charCodeAt(message.length - 1);
    showMessage(applicationTitle, last > 0x2e ? `${message}.` : message, true, true);
}

function showModal(dialog) {
    const returnFocus = document.activeElement;
    dialog.addEventListener('close', () => returnFocus && returnFocus.focus(), { once: true });
    dialog.showModal();
}

// On the desktop the batch list is modal: once the user acts on the main window again it is
// gone. So is the page's list.
function closeBatchList() {
    Much.hidden = true;
}

// Setting the number box from code runs NoChange only when the text differs, as the desktop's edit does.
function setNumberText(text) {
    if (No.value === text) return;
    No.value = text;
    NoChange();
}

function FormCreate() {
    Enter.disabled = true;
    Enter2.disabled = true;
    Button1.disabled = true;
    state.sex = Boy.checked ? 1 : 2;
}

// Generate is enabled only once a region row has been stored, as on the desktop.
function CityCBChange(rules) {
    const region = rules.regions()[CityCB.selectedIndex - 1];
    if (!region) return;
    state.region = region.letter;
    Enter.disabled = false;
}

// Only the row chosen from the list counts.
function CB2Change() {
    const size = batchSizes[CB2.selectedIndex - 1];
    if (size === undefined) return;
    state.batchSize = size;
    if (size === 0) setNumberText('');
    Enter2.disabled = size !== 0;
    Button1.disabled = size !== 0;
}

function NoChange() {
    const hasText = No.value !== '';
    Enter2.disabled = !hasText;
    Button1.disabled = !hasText;
}

function EnterClick(rules) {
    const seed = rules.clockSeed();
    if (state.batchSize === 0) {
        setNumberText(rules.singleNumber({ region: state.region, sex: state.sex, seed }));
        return;
    }
    setNumberText(batchHint);
    Enter2.disabled = true;
    Button1.disabled = true;
    Memo1.value = rules.batch({ region: state.region, sex: state.sex, count: state.batchSize, seed }).join('\n');
    Memo1.rows = state.batchSize;
    Much.hidden = false;
    Memo1.focus();
}

function Enter2Click(rules) {
    const { verdict, message } = rules.check(No.value, { kind: 'desktop' });
    if (verdict === 'error') showError(message);
    else if (verdict === 'correct') showMessage(applicationTitle, message, false, false);
    else showMessage('Error', message, true, false);
}

// The clipboard API where the browser offers it (a secure page), else the selection and the
// copy command; only when both fail is the user told how to copy.
async function Button1Click() {
    No.select();
    let refusal = 'this page has no clipboard access';
    if (navigator.clipboard) {
        try {
            await navigator.clipboard.writeText(No.value);
            return;
        } catch (error) {
            refusal = error.message || error.name;
        }
    }
    No.select();
    if (document.execCommand('copy')) return;
    showError(
        `Cannot copy to the clipboard: the browser refused (${refusal}). ` +
            'The number is selected in its box: press Ctrl+C to copy it.',
    );
}

function AboutClick() {
    showModal(AboutBox);
}

// The page says plainly that this browser cannot run it, where the controls would be.
function showUnsupported(error) {
    const notice = byId('unsupported');
    notice.textContent = `This browser cannot run Diradez: ${error.message || error}`;
    notice.hidden = false;
    document.documentElement.dataset.ready = 'failed';
}

async function start() {
    let rules;
    try {
        rules = await load();
    } catch (error) {
        showUnsupported(error);
        return;
    }
    const withRules = (handler) => () => {
        try {
            handler(rules);
        } catch (error) {
            showError(String(error.message || error));
        }
    };
    FormCreate();
    for (const region of rules.regions()) CityCB.add(new Option(region.name));
    CityCB.addEventListener('change', withRules(CityCBChange));
    CB2.addEventListener('change', CB2Change);
    No.addEventListener('input', NoChange);
    Boy.addEventListener('change', () => (state.sex = 1));
    Girl.addEventListener('change', () => (state.sex = 2));
    Enter.addEventListener('click', withRules(EnterClick));
    Enter2.addEventListener('click', withRules(Enter2Click));
    Button1.addEventListener('click', Button1Click);
    About.addEventListener('click', AboutClick);
    // Any act on the main window comes before its handler: a new batch shows a fresh list.
    for (const type of ['change', 'input', 'click']) {
        byId('main-controls').addEventListener(type, closeBatchList, { capture: true });
    }
    byId('much-close').addEventListener('click', closeBatchList);
    startLayouts(rules);
    startCodes(rules);
    for (const control of document.querySelectorAll('[data-needs-rules]')) control.disabled = false;
    if (document.activeElement === document.body) CityCB.focus();
    performance.mark('diradez-ready');
    document.documentElement.dataset.ready = 'true';
}

start();
