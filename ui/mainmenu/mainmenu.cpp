// The main menu's controls, its menu bar and its layout.

#include "ui/mainmenu/mainmenu.h"

#include "ui/mainmenu/mainmenulayout.h"
#include "ui/mainmenu/mainmenupictures.h"
#include "widgets/desktoparea.h"
#include "widgets/fonts.h"
#include "widgets/panel.h"
#include "widgets/picture.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace sumstack::ui {

namespace {

    const QColor Navy(0x00, 0x00, 0x80);

    QRect ToRect(const ControlRect& r) { return QRect(r.left, r.top, r.width, r.height); }

    constexpr Qt::WindowFlags PartialFlags = Qt::Window;
    constexpr Qt::WindowFlags FullFlags = Qt::Window | Qt::FramelessWindowHint;

    QFont CommandFont()
    {
        // The design's small serif face, stood in for by the condensed serif so that the
        // longest captions ("Mejores jugadores") fit the 107-pixel buttons beside a glyph.
        QFont font(QStringLiteral("DejaVu Serif Condensed"));
        font.setPixelSize(widgets::PixelSizeForPoints(9) - 1);
        return font;
    }

    void MakeNavy(widgets::Panel* panel)
    {
        panel->SetColour(Navy);
        panel->SetBevel(widgets::Panel::Bevel::None);
    }

} // namespace

MainMenu::MainMenu(
    AppState& state, widgets::Navigator& navigator, MenuSounds& sounds, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_navigator(navigator)
    , m_sounds(sounds)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(DesignTitle.data(), qsizetype(DesignTitle.size())));
    SetScreenHeight({});
    BuildControls();
    BuildMenuBar();
    setCursor(Qt::IBeamCursor);
    // The menu bar takes its height from the window, so it is added to the design height to leave
    // the client area its full size. BuildMenuBar has to come first for the hint to count its
    // entries.
    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    // Key preview, and the events of the controls: every event passes here first.
    qApp->installEventFilter(this);
}

// The filter sits on the application, which outlives this window, so it is removed before the
// members are destroyed.
MainMenu::~MainMenu() { qApp->removeEventFilter(this); }

void MainMenu::SetScreenHeight(std::function<int()> screenHeight)
{
    // An empty function selects the default, which asks for the primary screen's height at each
    // call and gives 0 when there is no screen. The constructor passes one, so m_screenHeight can
    // be called without a test.
    m_screenHeight = screenHeight ? std::move(screenHeight) : [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size().height() : 0;
    };
}

QPushButton* MainMenu::MakeButton(QWidget* parent, const char* name, const QRect& place)
{
    // The parent widget owns the button and deletes it; the pointer handed back is for use only.
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

void MainMenu::BuildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // A plain child widget does not fill its own background, so without this the navy set in the
    // palette would not be painted.
    m_client->setAutoFillBackground(true);
    QPalette colours = m_client->palette();
    colours.setColor(QPalette::Window, Navy);
    m_client->setPalette(colours);
    setCentralWidget(m_client);

    m_panel2 = new widgets::Panel(m_client, QStringLiteral("Panel2"));
    MakeNavy(m_panel2);
    m_panel2->setGeometry(ToRect(Panel2Design));
    // Without tracking, Qt reports moves over the panel only while a mouse button is held down.
    m_panel2->setMouseTracking(true);
    m_image5 = new widgets::PictureView(m_panel2, QStringLiteral("Image5"), PaintBanner);
    m_image5->KeepImage(); // drawn once: an expose only copies it (so the columns too)
    m_image5->setGeometry(ToRect(Image5Design));
    // Moves over the picture are not the banner's: only its margin counts them.
    m_image5->setAttribute(Qt::WA_NoMousePropagation);

    BuildOperationColumn();
    BuildCommandColumn();
    // Built last because Qt stacks later children above earlier ones: the language panel then lies
    // over the other panels when it is shown.
    BuildLanguagePanel();
}

void MainMenu::BuildOperationColumn()
{
    m_panel3 = new widgets::Panel(m_client, QStringLiteral("Panel3"));
    MakeNavy(m_panel3);
    m_panel3->setGeometry(ToRect(Panel3Design));
    // The pictures are created before the buttons, so they lie beneath them in the panel; made
    // afterwards, they would cover the buttons.
    m_image4 = new widgets::PictureView(m_panel3, QStringLiteral("Image4"),
        [](QPainter& p, const QRectF& r) { PaintOperationBackground(p, r, true); });
    m_image4->KeepImage();
    m_image4->setGeometry(ToRect(Image4Design));
    // The second form of the same background, painted with false instead of true. It starts
    // hidden, and LayOutMainMenu sets which of the two shows.
    m_image6 = new widgets::PictureView(m_panel3, QStringLiteral("Image6"),
        [](QPainter& p, const QRectF& r) { PaintOperationBackground(p, r, false); });
    m_image6->KeepImage();
    m_image6->setGeometry(ToRect(Image6Design));
    m_image6->hide();
    const std::array<void (MainMenu::*)(), 4> handlers { &MainMenu::BitBtn1Click,
        &MainMenu::BitBtn2Click, &MainMenu::BitBtn3Click, &MainMenu::BitBtn4Click };
    for (int i = 0; i < 4; ++i) {
        // The byte array must live until MakeButton has copied the name, so it is a variable of
        // its own.
        const QByteArray name = "BitBtn" + QByteArray::number(i + 1);
        QPushButton* button = MakeButton(m_panel3, name.constData(),
            QRect(OperationButtonLeft, OperationButtonTops[i], OperationButtonWidth,
                OperationButtonHeight));
        // Operations count from 1, so i = 2 makes "BitBtn3" with the sign of Operation(3) and
        // BitBtn3Click. The order of handlers must keep to this.
        const Operation operation = Operation(i + 1);
        button->setIcon(widgets::PaintedIcon(
            [operation](QPainter& p, const QRectF& r) { PaintSign(p, r, operation); }));
        button->setIconSize(QSize(SignPictureSize, SignPictureSize));
        connect(button, &QPushButton::clicked, this, handlers[size_t(i)]);
        m_operationButtons[size_t(i)] = button;
    }
}

void MainMenu::BuildCommandColumn()
{
    m_panel4 = new widgets::Panel(m_client, QStringLiteral("Panel4"));
    MakeNavy(m_panel4);
    m_panel4->setGeometry(ToRect(Panel4Design));
    m_commandBackground = new widgets::PictureView(
        m_panel4, QStringLiteral("ImageKleineRechthoek"), PaintCommandBackground);
    m_commandBackground->KeepImage();
    m_commandBackground->setGeometry(ToRect(ImageKleineRechthoekDesign));
    struct Command {
        const char* name;
        QPushButton* MainMenu::*member;
        void (MainMenu::*handler)();
        CommandGlyph glyph;
    };
    // A row ties a button's name to the member that will hold it, its handler and its glyph. Row i
    // is placed at CommandButtonTops[i], so the order of the rows sets the positions, not the
    // numbers in the names: "BitBtn17" comes third and "BitBtn9" before "BitBtn8".
    const std::array<Command, 6> commands { {
        { "BitBtn5", &MainMenu::m_bitBtn5, &MainMenu::BitBtn5Click, CommandGlyph::Info },
        { "BitBtn6", &MainMenu::m_bitBtn6, &MainMenu::BitBtn6Click, CommandGlyph::Sound },
        { "BitBtn17", &MainMenu::m_bitBtn17, &MainMenu::BitBtn17Click, CommandGlyph::Music },
        { "BitBtn7", &MainMenu::m_bitBtn7, &MainMenu::BitBtn7Click, CommandGlyph::Language },
        { "BitBtn9", &MainMenu::m_bitBtn9, &MainMenu::BitBtn9Click, CommandGlyph::HighScores },
        { "BitBtn8", &MainMenu::m_bitBtn8, &MainMenu::BitBtn8Click, CommandGlyph::Exit },
    } };
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        QPushButton* button = MakeButton(m_panel4, c.name,
            QRect(
                CommandButtonLeft, CommandButtonTops[i], CommandButtonWidth, CommandButtonHeight));
        button->setFont(CommandFont());
        button->setFocusPolicy(Qt::ClickFocus); // not in the tab order
        const CommandGlyph glyph = c.glyph;
        button->setIcon(widgets::PaintedIcon(
            [glyph](QPainter& p, const QRectF& r) { PaintCommandGlyph(p, r, glyph); }));
        button->setIconSize(QSize(15, 15));
        connect(button, &QPushButton::clicked, this, c.handler);
        // Stores the button in the member its row names; the first row fills m_bitBtn5. Code that
        // uses these members, like the tooltip below, has to come after the loop.
        this->*c.member = button;
    }
    m_bitBtn7->setToolTip(
        QString::fromUtf8(LanguageButtonHint.data(), qsizetype(LanguageButtonHint.size())));
}

void MainMenu::BuildLanguagePanel()
{
    m_panel1 = new widgets::Panel(m_client, QStringLiteral("Panel1"));
    m_panel1->SetColour(QColor(0xE6, 0xE2, 0xD8));
    m_panel1->SetBevel(widgets::Panel::Bevel::Raised);
    m_panel1->setGeometry(ToRect(Panel1Design));
    m_panel1->hide();
    const std::array<void (MainMenu::*)(), 4> handlers { &MainMenu::BitBtn10Click,
        &MainMenu::BitBtn11Click, &MainMenu::BitBtn12Click, &MainMenu::BitBtn13Click };
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "BitBtn" + QByteArray::number(10 + i);
        QPushButton* button = MakeButton(m_panel1, name.constData(),
            QRect(LanguageButtonLeft, LanguageButtonTops[i], LanguageButtonWidth,
                LanguageButtonHeight));
        // A language's name is the same whatever language is chosen, so it is set once here. The
        // command buttons get no caption while they are built.
        button->setText(
            QString::fromUtf8(LanguageNames[i].data(), qsizetype(LanguageNames[i].size())));
        button->setFont(CommandFont());
        // Languages count from 1 while the names count from 0 and the buttons from 10: i = 3 gives
        // "BitBtn13", Language(4) and LanguageNames[3]. A new order in one table must be followed
        // in the others.
        const Language language = Language(i + 1);
        button->setIcon(widgets::PaintedIcon(
            [language](QPainter& p, const QRectF& r) { PaintFlag(p, r, language); }));
        button->setIconSize(QSize(18, 12));
        connect(button, &QPushButton::clicked, this, handlers[size_t(i)]);
        m_languageButtons[size_t(i)] = button;
    }
}

QAction* MainMenu::MakeItem(
    QMenu* menu, const char* name, void (MainMenu::*handler)(), bool checkable)
{
    // The item starts without a caption; of all the menu entries, just the languages get theirs
    // while the bar is built.
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(checkable);
    // triggered comes when the player picks the item, not when code calls setChecked, so check
    // marks can be brought up to date without running the handler. The signal's bool is dropped
    // because the handlers take no argument.
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void MainMenu::BuildMenuBar()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The loop runs to the size of m_menus, so this list needs a name for each menu, in the order
    // in which they stand on the bar.
    const char* const names[6] { "Game1", "Sound1", "Color1", "Language1", "HighScores1", "Info1" };
    for (size_t i = 0; i < m_menus.size(); ++i) {
        m_menus[i] = bar->addMenu(QString());
        m_menus[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    // These items share their handlers with the operation buttons, as the language items and Exit
    // do with theirs, so a change to such a handler affects both ways in. The braces are evaluated
    // left to right, which gives the items their order in the menu.
    m_gameItems = { MakeItem(m_menus[0], "Adding1", &MainMenu::BitBtn1Click),
        MakeItem(m_menus[0], "Subtracting1", &MainMenu::BitBtn2Click),
        MakeItem(m_menus[0], "Multiplying1", &MainMenu::BitBtn3Click),
        MakeItem(m_menus[0], "Dividing1", &MainMenu::BitBtn4Click) };
    // No QActionGroup joins the on and off items, so Qt does not uncheck one when the other is
    // picked; both marks have to be set by code.
    m_soundeffecton1 = MakeItem(m_menus[1], "Soundeffecton1", &MainMenu::Soundeffecton1Click, true);
    m_soundeffectsoff1
        = MakeItem(m_menus[1], "Soundeffectsoff1", &MainMenu::Soundeffectsoff1Click, true);
    m_musicon1 = MakeItem(m_menus[1], "Musicon1", &MainMenu::Musicon1Click, true);
    m_musicoff1 = MakeItem(m_menus[1], "Musicoff1", &MainMenu::Musicoff1Click, true);
    m_simple1 = MakeItem(m_menus[2], "Simple1", &MainMenu::Simple1Click, true);
    m_sophisticated1 = MakeItem(m_menus[2], "Sophisticated1", &MainMenu::Sophisticated1Click, true);
    m_languageItems = { MakeItem(m_menus[3], "Engels1", &MainMenu::BitBtn10Click),
        MakeItem(m_menus[3], "Espaol1", &MainMenu::BitBtn11Click),
        MakeItem(m_menus[3], "Nederlands1", &MainMenu::BitBtn12Click),
        MakeItem(m_menus[3], "Frysk1", &MainMenu::BitBtn13Click) };
    for (size_t i = 0; i < m_languageItems.size(); ++i)
        m_languageItems[i]->setText(
            QString::fromUtf8(LanguageNames[i].data(), qsizetype(LanguageNames[i].size())));
    // Unlike the game items, these have handlers of their own, since they lead to an operation's
    // scores and not to a game.
    m_highScoreItems = { MakeItem(m_menus[4], "Adding2", &MainMenu::Adding2Click),
        MakeItem(m_menus[4], "Subtracting2", &MainMenu::Subtracting2Click),
        MakeItem(m_menus[4], "Multiplicating1", &MainMenu::Multiplicating1Click),
        MakeItem(m_menus[4], "Dividing2", &MainMenu::Dividing2Click) };
    m_infoItems = { MakeItem(m_menus[5], "About1", &MainMenu::About1Click),
        MakeItem(m_menus[5], "GameInstructions1", &MainMenu::GameInstructions1Click),
        MakeItem(m_menus[5], "Order1", &MainMenu::Order1Click),
        MakeItem(m_menus[5], "GameInstructionsx1", &MainMenu::GameInstructionsx1Click),
        MakeItem(m_menus[5], "Disclaimer1", &MainMenu::Disclaimer1Click) };
    // Added to the bar itself and not to a menu, so a click runs the handler at once.
    m_exit1 = bar->addAction(QString());
    m_exit1->setObjectName(QStringLiteral("Exit1"));
    connect(m_exit1, &QAction::triggered, this, &MainMenu::BitBtn8Click);
}

void MainMenu::LayOutMainMenu()
{
    const bool full = m_state.screenMode == ScreenMode::Full;
    const Frame frame = MainMenuFrame(m_state.screenClass, m_state.screenMode);
    // Read before the flags change, because setWindowFlags hides the window and the answer would
    // then be false.
    const bool wasVisible = isVisible();
    if (windowFlags() != (full ? FullFlags : PartialFlags)) {
        setWindowFlags(full ? FullFlags : PartialFlags); // hides the window
        // Left maximised, the window would map maximised again and wait for the window
        // manager to take the request to restore it, which one still mapping the window can
        // miss: it maps restored, at its partial-screen place and size.
        if (!full) {
            if (m_maximisedByLayout)
                setWindowState(windowState() & ~widgets::CoveringStates);
            m_maximisedByLayout = false;
            m_frameFit.Place(QRect(frame.left, frame.top, frame.width, frame.height));
        }
        // Shown again only if it was visible before, so a layout made ahead of the first show does
        // not bring the window up early.
        if (wasVisible)
            show();
    }
    // Also runs after a change of flags. On the way to partial screen the state has been restored
    // and m_maximisedByLayout is false by now, so the else branch just places the frame once more.
    if (full) {
        // Cleared before the move and resize, which reach Refit through the event handlers below
        // while the fitter would still hold the partial-screen place.
        m_frameFit.Clear();
        move(frame.left, frame.top);
        resize(frame.width, frame.height);
        // The old covering states are taken out before the new one goes in, so they do not add up;
        // other state bits stay as they are.
        setWindowState((windowState() & ~widgets::CoveringStates) | widgets::FullScreenState());
        m_maximisedByLayout = true;
    } else {
        // Takes off only a covering state that the full-screen branch has set. One that came about
        // otherwise, such as the player maximising the window, is not removed here.
        if (m_maximisedByLayout)
            setWindowState(windowState() & ~widgets::CoveringStates);
        m_maximisedByLayout = false;
        m_frameFit.Place(QRect(frame.left, frame.top, frame.width, frame.height));
    }

    const MainMenuPlaces places
        = MainMenuPlacesFor(LayoutCaseFor(m_state.screenClass, m_state.screenMode));
    m_panel1->move(places.panel1.left, places.panel1.top);
    m_panel3->move(places.panel3.left, places.panel3.top);
    m_panel2->move(places.panel2.left, places.panel2.top);
    // An empty optional means "leave as it is": the control then keeps what an earlier layout or
    // the building code gave it, so the result can depend on the mode shown before.
    if (places.panel2Height)
        m_panel2->resize(m_panel2->width(), *places.panel2Height);
    m_panel4->move(places.panel4.left, places.panel4.top);
    // The condition asks whether a value is present, not whether it is true: an optional holding
    // false passes the test and hides the panel.
    if (places.panel2Visible)
        m_panel2->setVisible(*places.panel2Visible);
    if (places.panel2Bold) {
        // A copy of the present font is changed, so the panel keeps its face and size and only the
        // weight differs.
        QFont font = m_panel2->font();
        font.setBold(*places.panel2Bold);
        m_panel2->setFont(font);
    }
    if (places.image4Visible)
        m_image4->setVisible(*places.image4Visible);
    if (places.image5Visible)
        m_image5->setVisible(*places.image5Visible);
    if (places.image6Visible)
        m_image6->setVisible(*places.image6Visible);
}

void MainMenu::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Runs for the player's own moves as well as for those LayOutMainMenu makes, after the base
    // class has handled the event.
    m_frameFit.Refit();
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_frameFit.Refit();
}

// isVisible also needs the parents to be visible, so this is false while the main menu itself is
// hidden, even if the panel was left open.
bool MainMenu::LanguagePanelShown() const { return m_panel1->isVisible(); }

} // namespace sumstack::ui
