<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>IdentityForm</name>
    <message>
        <source>Türü</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pass No/Tarih </source>
        <translation>Passport No/Expiry </translation>
    </message>
    <message>
        <source>TC Kimlik No</source>
        <translation>TR ID No</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Doğum Tarihi</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Cinsiyet</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Uyruk</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source> Nüfus Seri No</source>
        <translation> Card Serial No</translation>
    </message>
    <message>
        <source>Nüfus Seri</source>
        <translation>Card Serial</translation>
    </message>
    <message>
        <source>Doğum Yeri</source>
        <translation>Place of Birth</translation>
    </message>
    <message>
        <source>Baba Adı</source>
        <translation>Father&apos;s Name</translation>
    </message>
    <message>
        <source>Ana Adı</source>
        <translation>Mother&apos;s Name</translation>
    </message>
    <message>
        <source>İl</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>İlçe</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Mah</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>Cilt No</source>
        <translation>Volume No</translation>
    </message>
    <message>
        <source>Aile Sıra No</source>
        <translation>Family No</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>M. Hali</source>
        <translation>Marital</translation>
    </message>
    <message>
        <source>Kan</source>
        <translation>Blood</translation>
    </message>
    <message>
        <source>Geliş - Ayrılış</source>
        <translation>Arrival - Departure</translation>
    </message>
    <message>
        <source>Oda No</source>
        <translation>Room No</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Pasaport IDNo</source>
        <translation>Passport ID No</translation>
    </message>
    <message>
        <source>Ver Tarih</source>
        <translation>Issued</translation>
    </message>
</context>
<context>
    <name>IdentityFormView</name>
    <message>
        <source>Kimlik Belgesinin </source>
        <translation>Identity Document </translation>
    </message>
    <message>
        <source>Nüfusa Kayıtlı Olduğu</source>
        <translation>Registered In</translation>
    </message>
</context>
<context>
    <name>KimlikSchema</name>
    <message>
        <source>Belge Tipi</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Seri</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Seri No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <source>TC No</source>
        <translation>TR ID No</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Baba Adı</source>
        <translation>Father&apos;s Name</translation>
    </message>
    <message>
        <source>Ana Adı</source>
        <translation>Mother&apos;s Name</translation>
    </message>
    <message>
        <source>Doğum Yeri</source>
        <translation>Place of Birth</translation>
    </message>
    <message>
        <source>D. Tarihi</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Mhali</source>
        <translation>Marital</translation>
    </message>
    <message>
        <source>Dini</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Kan Gurubu</source>
        <translation>Blood Group</translation>
    </message>
    <message>
        <source>Pass No</source>
        <translation>Passport No</translation>
    </message>
    <message>
        <source>Uyruk</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Cins</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>ReadBusyBar</name>
    <message>
        <source>&amp;Vazgeç</source>
        <translation>A&amp;bandon</translation>
    </message>
    <message>
        <source>Okumayı bırakır ; hiçbir şey kaydedilmez (Esc)</source>
        <translation>Stops reading; nothing is saved (Esc)</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> s</translation>
    </message>
    <message>
        <source>OCR motoru yükleniyor… </source>
        <translation>Loading the OCR engine… </translation>
    </message>
    <message>
        <source>Okunuyor… </source>
        <translation>Reading… </translation>
    </message>
</context>
<context>
    <name>ReadingSession</name>
    <message>
        <source>Resim kaydedilemedi: </source>
        <translation>The image could not be saved: </translation>
    </message>
    <message>
        <source>OCR motoru yüklü değil</source>
        <translation>The OCR engine is not loaded</translation>
    </message>
    <message>
        <source>Seçili Tarayıcı : </source>
        <translation>Scanner : </translation>
    </message>
    <message>
        <source> Çözünürlük : </source>
        <translation> Resolution : </translation>
    </message>
</context>
<context>
    <name>RecordGrid</name>
    <message>
        <source>Kalıcı Olarak Sil</source>
        <translation>Delete Permanently</translation>
    </message>
</context>
<context>
    <name>RecordListPanel</name>
    <message>
        <source>Çok fazla kayıt bulundu; listede en yeni %1 kayıt gösteriliyor. Aramayı daraltın.</source>
        <translation>Too many records found; the list shows the newest %1. Narrow the search.</translation>
    </message>
    <message>
        <source> Ait %1ID Nolu Kimlik Kaydı, resimleriyle birlikte kalıcı olarak silinecek; bu geri alınamaz. Onaylıyor musunuz ?</source>
        <translation>: identity record No %1 will be deleted permanently with its images; this cannot be undone. Do you confirm?</translation>
    </message>
    <message>
        <source>Kayıt açıldı (No %1)</source>
        <translation>Record opened (No %1)</translation>
    </message>
</context>
<context>
    <name>RecordSearchPanel</name>
    <message>
        <source>Kayıt İlk</source>
        <translation>Saved From</translation>
    </message>
    <message>
        <source>Kayıt Son</source>
        <translation>Saved To</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>TC No</source>
        <translation>TR ID No</translation>
    </message>
    <message>
        <source>Belge No</source>
        <translation>Document No</translation>
    </message>
    <message>
        <source>Oda No</source>
        <translation>Room No</translation>
    </message>
    <message>
        <source>Sadece Aktarılacaklar</source>
        <translation>Only Pending</translation>
    </message>
    <message>
        <source>Silinenleri Göster</source>
        <translation>Show Deleted</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Kriter Sil</source>
        <translation>Clear Criteria</translation>
    </message>
    <message>
        <source>Kaydı Seç</source>
        <translation>Open Record</translation>
    </message>
    <message>
        <source>Kimlik Sil</source>
        <translation>Delete Identity</translation>
    </message>
</context>
<context>
    <name>TFKimlikTara2</name>
    <message>
        <source>Ön Yüz</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Arka Yüz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Orjinal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tanımlamalar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gönderilecek Formu Tanımla</source>
        <translation>Define the Target Form</translation>
    </message>
    <message>
        <source>Scanner Seçimi ve Ayarlar</source>
        <translation>Scanner Choice and Settings</translation>
    </message>
    <message>
        <source>Otel Veritabanı Bağlantı Ayarı</source>
        <translation>Hotel Database Connection</translation>
    </message>
    <message>
        <source>Kimlik Tanit</source>
        <translation>Define Documents</translation>
    </message>
    <message>
        <source>PDF Klavuz </source>
        <translation>PDF Manual </translation>
    </message>
    <message>
        <source>Online Klavuz</source>
        <translation>Online Manual</translation>
    </message>
    <message>
        <source>Eğitim Filmi</source>
        <translation>Training Video</translation>
    </message>
    <message>
        <source>Son Güncellemeler</source>
        <translation>Latest Updates</translation>
    </message>
    <message>
        <source>Silinenleri Düzelt</source>
        <translation>Repair Deleted Records</translation>
    </message>
    <message>
        <source>Bize Ulaşın</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>Online Destek Alın</source>
        <translation>Online Support</translation>
    </message>
    <message>
        <source>Bize düşüncelerinizi iletin ...</source>
        <translation>Send Us Your Feedback ...</translation>
    </message>
    <message>
        <source>Programı Ka&amp;pat</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Programı kapatır (Ctrl+Q)</source>
        <translation>Closes the program (Ctrl+Q)</translation>
    </message>
    <message>
        <source>&amp;Belge</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>&amp;Tara</source>
        <translation>S&amp;can</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Aktar</source>
        <translation>&amp;Transfer</translation>
    </message>
    <message>
        <source>Te&amp;mizle</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Tekrar &amp;Oku</source>
        <translation>&amp;Read Again</translation>
    </message>
    <message>
        <source>Ö&amp;n Yüz	Ctrl+1</source>
        <translation>&amp;Front	Ctrl+1</translation>
    </message>
    <message>
        <source>A&amp;rka Yüz	Ctrl+2</source>
        <translation>&amp;Back	Ctrl+2</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Kimliği tarar ve bilgileri okur</source>
        <translation>Scans the document and reads it</translation>
    </message>
    <message>
        <source>Kaydedilen bilgileri kendi veritabanına kaydeder</source>
        <translation>Saves the identity in its own database</translation>
    </message>
    <message>
        <source>Bilgileri tanımlı forma gönderir</source>
        <translation>Sends the identity to the defined form</translation>
    </message>
    <message>
        <source>Yeni bir tarama için eski bilgilieri temizler</source>
        <translation>Clears the identity for a new scan</translation>
    </message>
    <message>
        <source>&amp;Dosyadan Seç</source>
        <translation>From Fil&amp;e</translation>
    </message>
    <message>
        <source>&amp;Sadece Kaydet</source>
        <translation>Save &amp;Only</translation>
    </message>
    <message>
        <source>Ta&amp;nıtma Aktif</source>
        <translation>Defi&amp;ne Mode</translation>
    </message>
    <message>
        <source>&amp;Hassas Oku</source>
        <translation>&amp;Accurate Read</translation>
    </message>
    <message>
        <source>Ön ve arka yüzü yeniden okur</source>
        <translation>Reads the front and the back again</translation>
    </message>
    <message>
        <source>K&amp;es</source>
        <translation>Cro&amp;p</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>F&amp;it</translation>
    </message>
    <message>
        <source>Döndü&amp;r</source>
        <translation>T&amp;urn</translation>
    </message>
    <message>
        <source>Kelimeler</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Aktarılacak  Bilgi</source>
        <translation>Value to Send</translation>
    </message>
    <message>
        <source>Aktarılacak  Yer</source>
        <translation>Target Place</translation>
    </message>
    <message>
        <source>Tarama bölümünü gizler veya gösterir</source>
        <translation>Hides or shows the scan panel</translation>
    </message>
    <message>
        <source>Kimlik Listesi</source>
        <translation>Identity List</translation>
    </message>
    <message>
        <source>Aktarılacaklar Renkli</source>
        <translation>Colour Pending</translation>
    </message>
    <message>
        <source>Okuma iptal edildi ; hiçbir şey kaydedilmedi.</source>
        <translation>Reading abandoned; nothing was saved.</translation>
    </message>
    <message>
        <source>OCR motoru yükleniyor ; okuma, motor hazır olunca başlayacak ...</source>
        <translation>Loading the OCR engine; reading starts when it is ready ...</translation>
    </message>
    <message>
        <source>Okuma sürüyor ; kapatmadan önce bitmesini bekleyin ya da Vazgeç&apos;e basın.</source>
        <translation>Reading is under way; wait for it to end before closing, or press Abandon.</translation>
    </message>
    <message>
        <source>Program kapatılacak ; Emin misiniz ?</source>
        <translation>The program will close. Are you sure?</translation>
    </message>
    <message>
        <source>Formdaki değişiklikler kaydedilmedi ! </source>
        <translation>The changes in the form are not saved! </translation>
    </message>
</context>
</TS>
