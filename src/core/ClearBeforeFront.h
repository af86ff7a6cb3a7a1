#pragma once

class IdentityForm;

/// Whether a front-side reader clears the form first: unless the type box
/// holds "Sadece Kaydet !" (a save-only scan waiting for its reading), when
/// [Otomatik] "Onyuz ise Once Temizle" is "1" (read on every call).
class ClearBeforeFront
{
public:
    static bool wanted(const IdentityForm &form);
};
