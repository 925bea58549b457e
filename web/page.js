// The main window of the desktop tool as a page: the same generator state, handlers and
// enabled states of Generate (Enter), Check (Enter2) and Copy (Button1), over the rules module
// that diradez.js loads. Controls carry the desktop window's control names as their ids.
'use strict';
(function () {
    const applicationTitle = document.querySelector('meta[name="application-name"]').content;
    // Batch size by the row of the quantity list, after its placeholder row: "1" makes a single number.
    const batchSizes = [0, 5, 10, 20];
    const batchHint = '請看另一邊';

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

    /** @type {{letter: string, code: {tens: number, units: number}, sex: number, batchSize: number}} */
    const state = { letter: '', code: { tens: 0, units: 0 }, sex: 1, batchSize: 0 };

    const rulesLoaded = Diradez.load();

    // The desktop's message dialogs: the plain kind captioned with the application title, the
    // error kind captioned "Error" with the stop icon; the error display (showError) has the
    // application title and the stop icon.
    // A message that arrives while one is open (a refused Copy answers late) waits its turn.
    let messagesShown = Promise.resolve();
    function showMessage(caption, text, withStopIcon) {
        messagesShown = messagesShown.then(
            () =>
                new Promise((closed) => {
                    byId('message-caption').textContent = caption;
                    byId('message-text').textContent = text;
                    byId('message-icon').hidden = !withStopIcon;
                    messageDialog.addEventListener('close', closed, { once: true });
                    showModal(messageDialog);
                }),
        );
    }

    // As the desktop's error display: a full stop is added to a message that ends in a
    // character above '.', so "... is not a valid integer value" reads as a sentence.
    function showError(message) {
        const last = message.charCodeAt(message.length - 1);
        showMessage(applicationTitle, last > 0x2e ? `${message}.` : message, true);
    }

    function showModal(dialog) {
        const returnFocus = document.activeElement;
        dialog.addEventListener('close', () => returnFocus && returnFocus.focus(), { once: true });
        dialog.showModal();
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
        const region = rules.regions[CityCB.selectedIndex - 1];
        if (!region) return;
        state.letter = region.letter;
        state.code = region.code;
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
            setNumberText(rules.singleNumber(state, seed));
            return;
        }
        setNumberText(batchHint);
        Enter2.disabled = true;
        Button1.disabled = true;
        Memo1.value = rules.batch(state, state.batchSize, seed).join('\n');
        Memo1.rows = state.batchSize;
        Much.hidden = false;
        Memo1.focus();
    }

    function Enter2Click(rules) {
        const { outcome, message } = rules.check(No.value);
        if (outcome === 'conversionFailed') showError(message);
        else if (outcome === 'correct') showMessage(applicationTitle, message, false);
        else showMessage('Error', message, true);
    }

    async function Button1Click() {
        No.select();
        try {
            if (!navigator.clipboard) throw new Error('this page has no clipboard access');
            await navigator.clipboard.writeText(No.value);
        } catch (error) {
            showError(
                `Cannot copy to the clipboard: the browser refused (${error.message || error.name}). ` +
                    'The number is selected in its box: press Ctrl+C to copy it.',
            );
        }
    }

    function AboutClick() {
        showModal(AboutBox);
    }

    // Handlers that need the rules wait for the module, which is ready before a user can act.
    function withRules(handler) {
        return () => rulesLoaded.then(handler).catch((error) => showError(String(error.message || error)));
    }

    FormCreate();
    CityCB.addEventListener('change', withRules(CityCBChange));
    CB2.addEventListener('change', CB2Change);
    No.addEventListener('input', NoChange);
    Boy.addEventListener('change', () => (state.sex = 1));
    Girl.addEventListener('change', () => (state.sex = 2));
    Enter.addEventListener('click', withRules(EnterClick));
    Enter2.addEventListener('click', withRules(Enter2Click));
    Button1.addEventListener('click', Button1Click);
    About.addEventListener('click', AboutClick);

    rulesLoaded.then(
        (rules) => {
            for (const region of rules.regions) CityCB.add(new Option(region.listText));
            performance.mark('diradez-ready');
            document.documentElement.dataset.ready = 'true';
        },
        (error) => showError(`The rules module did not load: ${error.message || error}`),
    );
})();
