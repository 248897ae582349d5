#include "editor/mapsize.h"

#include "editor/mapcommands.h"
#include "editor/mapgeometry.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

namespace {

// A view cannot be given a negative extent: such a step is skipped, as the
// handler goes on past any failing statement.
void setMapWidth(Form1& form, int twips) {
    if (twips >= 0) {
        form.mapWriter.setViewSize(twips, form.mapView.outerHeightTwips());
    }
}

void setMapHeight(Form1& form, int twips) {
    if (twips >= 0) {
        form.mapWriter.setViewSize(form.mapView.outerWidthTwips(), twips);
    }
}

void resized(Form1& form) {
    form.statusBar.setPanel(1, mapSizeText(form));
    CalcolaTotaleMappa(form);
}

void preset(Form1& form, int heightTwips, int width4bpp, int width8bpp) {
    setMapHeight(form, heightTwips);
    setMapWidth(form, form.doc.mode == MapMode::EightBpp ? width8bpp : width4bpp);
    resized(form);
    mnuRidisegna_Click(form);
}

// Switches to 8BPP (`eight`) or 4BPP: a question and a repaint when the other
// mode was ticked and a tileset is loaded; the palette chooser and flip boxes
// serve 4BPP only.
void switchMode(Form1& form, MapMode mode) {
    if (form.doc.mode != mode && form.mapView.enabled) {
        if (form.platform.messageBox(Message(MessageKind::GoOnAnyway, {Message(MessageKind::ModeChangeClearsMap)}),
                                     MessageButtons::YesNo, MessageIcon::Information) != MessageAnswer::Yes) {
            return;
        }
        // The new mode first, so that the map is painted anew as that mode keeps cells
        // (in 8BPP unflipped, whatever the flip boxes say).
        applyMapMode(form, mode);
        mnuRidisegna_Click(form);
        return;
    }
    applyMapMode(form, mode);
}

} // namespace

void applyMapMode(Form1& form, MapMode mode) {
    setMapMode(form, mode);
    if (form.mapView.enabled) {
        form.paletteComboBox.enabled = modeHoldsPalettes(mode);
        form.horizontalFlipCheckBox.enabled = modeHoldsFlips(mode);
        form.verticalFlipCheckBox.enabled = modeHoldsFlips(mode);
        form.cellOrderMenu.enabled = modeHasScreenblocks(mode);
    }
}

void Command2_Click(Form1& form) {
    setMapHeight(form, ConvertiInNumeroTile(form.MapMaxRow() + 2));
    resized(form);
}

void Command4_Click(Form1& form) {
    setMapHeight(form, ConvertiInNumeroTile(form.MapMaxRow()));
    resized(form);
}

void Command5_Click(Form1& form) {
    setMapWidth(form, ConvertiInNumeroTile(form.MapMaxCol() + 2));
    resized(form);
}

void Command6_Click(Form1& form) {
    setMapWidth(form, ConvertiInNumeroTile(form.MapMaxCol()));
    resized(form);
}

void setMapSize(Form1& form, int columns, int rows) {
    const auto twips = [](int cells) { return (kTileSize * std::clamp(cells, 1, kMaxMapSide) + 2) * kTwipsPerPixel; };
    form.mapWriter.setViewSize(twips(columns), twips(rows));
    resized(form);
}

void mnuImpostaDimensioni_Click(Form1& form) {
    MapSizeQuestion question;
    question.title = Message(MessageKind::SetSizeTitle);
    question.text = Message(MessageKind::SetSizeText);
    question.columns = std::max(form.MapMaxCol() + 1, 1);
    question.rows = std::max(form.MapMaxRow() + 1, 1);
    const MapSizeAnswer answer = form.platform.askMapSize(question);
    if (answer.choice == MapSizeAnswer::Choice::Size) {
        setMapSize(form, answer.columns, answer.rows);
    }
}

void mnuIntro_Click(Form1& form) { preset(form, 2430, 3850, 4080); }

void mnuMappaRS_Click(Form1& form) {
    // The world map is 64 x 64 cells in either mode: a drawing area of exactly
    // 512 x 512 pixels, inside a one-pixel border each side.
    constexpr int kWorldMapTwips = (64 * kTileSize + 2) * kTwipsPerPixel;
    preset(form, kWorldMapTwips, kWorldMapTwips, kWorldMapTwips);
    showTallMapScrollBar(form);
}

void setMapMode(Form1& form, MapMode mode) {
    if (form.doc.mode != mode) {
        form.doc.mode = mode;
        form.mapWriter.redrawAll(); // 8BPP draws no flips, and only 4BPP has palette rows
    }
    form.fourBppMenu.checked = mode == MapMode::FourBpp;
    form.eightBppMenu.checked = mode == MapMode::EightBpp;
    form.eightBppTextMenu.checked = mode == MapMode::EightBppText;
}

void setCellOrder(Form1& form, CellOrder order) {
    form.doc.order = order;
    form.rowOrderMenu.checked = order == CellOrder::Rows;
    form.screenblockOrderMenu.checked = order == CellOrder::Screenblocks;
}

void mnuPerRighe_Click(Form1& form) { setCellOrder(form, CellOrder::Rows); }

void mnuScreenblock_Click(Form1& form) {
    if (!orderFits(CellOrder::Screenblocks, form.doc.columns(), form.doc.rows())) {
        form.platform.messageBox(
            Message(MessageKind::ScreenblocksNeedMultiplesOf32, {form.doc.columns(), form.doc.rows()}),
            MessageButtons::Ok, MessageIcon::Information, Message(MessageKind::CellOrderTitle));
        return;
    }
    setCellOrder(form, CellOrder::Screenblocks);
}

void mn4bpp_Click(Form1& form) { switchMode(form, MapMode::FourBpp); }
void mn8bpp_Click(Form1& form) { switchMode(form, MapMode::EightBpp); }
void mn8bppText_Click(Form1& form) { switchMode(form, MapMode::EightBppText); }

void mnPalette_Click(Form1& form, int index) {
    form.mapWriter.changeEveryCell([index](MapCell cell) { return cell.withPalette(index); });
    form.platform.messageBox(Message(MessageKind::OperationDone), MessageButtons::Ok, MessageIcon::Information);
}

} // namespace quendrel
