#include "RegCardUi.h"

#include "AppValues.h"
#include "IdentityStore.h"
#include "RegCardDesigner.h"
#include "RegCardPreview.h"
#include "RegCardTemplate.h"
#include "RegCardValues.h"

void RegCardUi::print(QWidget *parent, IdentityStore &store, std::optional<qint64> recordId,
                      bool design, AppContext context)
{
    const QString path = RegCardTemplate::ensureFile();
    const RegCardTemplate card = RegCardTemplate::load(path);
    RegCardRenderer::Values values;
    if (recordId)
        if (const std::optional<QSqlRecord> record = store.record(*recordId))
            values = RegCardValues::of(*record, context.values.dateSeparator);
    if (design) {
        RegCardDesigner designer(card, path, values, context.prompts, parent);
        designer.exec();
        return;
    }
    RegCardPreview preview(card, values, context.prompts, parent);
    preview.exec();
}
